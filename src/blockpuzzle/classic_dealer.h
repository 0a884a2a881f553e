#pragma once

#include "blockpuzzle/block_game.h"

/// Weighted draws and protect settings of the classic 8 x 8 mode: those that the start-up loaded, or, when the scene
/// was entered without it, the package's "data/shape-probability.json".
BlockGame::Dealer ClassicDealer(int spriteCount);
