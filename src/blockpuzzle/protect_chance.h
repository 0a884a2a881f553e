#pragma once

#include <optional>

#include "blockpuzzle/config_shape_probabilities.h"

/// How likely a deal's boxes are to get a piece from the protect search, in percent.
namespace ProtectChance {

/// The chance for a deal's first box on turn `turn` (deals so far in this game): none before `initTurn`, then
/// `initPercent` for `initTriggerLastTurn` turns, then falling by `turnDecay` a turn down to `min`.
int ForTurn(const std::optional<ConfigShapeProbabilities::Protect>& protect, int turn);

/// The chance for the next box of the same deal after a box got a protect piece.
int AfterProtectPiece(int percent, const ConfigShapeProbabilities::Protect& protect);

}  // namespace ProtectChance
