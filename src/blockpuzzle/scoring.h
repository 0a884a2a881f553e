#pragma once

/// What a move earns: every placed block, and every cleared block times a multiplier that grows with the number of
/// blocks that the move clears.
namespace Scoring {

inline constexpr int BLOCK_DROP_SCORE = 7;
inline constexpr int BLOCK_CLEAR_SCORE = 7;
inline constexpr int MAX_AWARD_LEVEL = 5;
inline constexpr int BLOCKS_PER_AWARD_LEVEL = 10;

/// 0 for up to 10 cleared blocks, 1 for 11 to 20, and so on up to 5 for 51 or more.
int AwardLevel(int clearCount);

int MovePoints(int dropCount, int clearCount);

/// Moves from level 1 up show their points floating over the board.
inline bool ShowsFloatingScore(int clearCount) {
    return AwardLevel(clearCount) >= 1;
}

}  // namespace Scoring
