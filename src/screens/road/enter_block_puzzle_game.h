#pragma once

/// The one road into the block game, from the world map and from the restart of a finished game.
namespace Road {

void EnterBlockPuzzleGame();

}  // namespace Road
