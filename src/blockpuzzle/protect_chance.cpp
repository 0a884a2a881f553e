/*
 * Turns a deal's turn into a percentage for its first box, and scales that down for the box after
 * a protect piece.
 */
#include "blockpuzzle/protect_chance.h"

#include <algorithm>
#include <cstdint>

namespace ProtectChance {

int ForTurn(const std::optional<ConfigShapeProbabilities::Protect>& protect, int turn) {
    if (!protect || turn < protect->initTurn) return 0;
    // Wide, since a restored game may stand at any turn.
    const std::int64_t fallFrom = std::int64_t{protect->initTurn} + protect->initTriggerLastTurn;
    std::int64_t percent = protect->initPercent;
    // With 100 percent, a decay of 5 and a fall from turn 10, turn 13 gives 85.
    if (turn >= fallFrom) percent += protect->turnDecay * (fallFrom - turn);
    return static_cast<int>(std::max<std::int64_t>(percent, protect->min));
}

int AfterProtectPiece(int percent, const ConfigShapeProbabilities::Protect& protect) {
    return percent * protect.candidateDecay / 100;
}

}  // namespace ProtectChance
