#include "blockpuzzle/protect_chance.h"

namespace ProtectChance {

int ForTurn(const std::optional<ConfigShapeProbabilities::Protect>& protect, int turn) {
    if (!protect || turn < protect->initTurn) return 0;
    const int fallFrom = protect->initTurn + protect->initTriggerLastTurn;
    int percent = protect->initPercent;
    if (turn >= fallFrom) percent += protect->turnDecay * (fallFrom - turn);
    if (percent < protect->min) percent = protect->min;
    return percent;
}

int AfterProtectPiece(int percent, const ConfigShapeProbabilities::Protect& protect) {
    return percent * protect.candidateDecay / 100;
}

}  // namespace ProtectChance
