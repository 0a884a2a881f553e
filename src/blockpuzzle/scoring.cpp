/*
 * Multiplies in steps of ten cleared blocks: 3 placed and 16 cleared give 21 + 16 * 2 * 7 = 245.
 */
#include "blockpuzzle/scoring.h"

#include <algorithm>

namespace Scoring {

int AwardLevel(int clearCount) {
    if (clearCount <= BLOCKS_PER_AWARD_LEVEL) return 0;
    return std::min(MAX_AWARD_LEVEL, (clearCount - 1) / BLOCKS_PER_AWARD_LEVEL);
}

int MovePoints(int dropCount, int clearCount) {
    return dropCount * BLOCK_DROP_SCORE + clearCount * (AwardLevel(clearCount) + 1) * BLOCK_CLEAR_SCORE;
}

}  // namespace Scoring
