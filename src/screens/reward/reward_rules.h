#pragma once

#include <string>

/// The sums of the reward panel: the ad multiplier, the experience a puzzle earns and what it does to the level, what
/// the game server is told, and how many of a stamp's nine pieces the player owns.

namespace RewardRules {

inline constexpr int STAMP_PIECES = 9;

/// The factor a rewarded ad applies to a coin award; 2 for awards off the table.
int AdMultiplier(int award);

/// The piece count's base award (1 without one), doubled and so on by the rotation factor; the picture-off factor
/// does not count for experience.
int AwardExp(const std::string& shardsNumDesc, bool rotate, int rotateFactor);

/// The level bar's start and end within the level. Experience beyond the level's need is dropped.
struct ExpInfo {
    int exp = 0;
    int targetExp = 0;
    int maxExp = 0;
    bool levelUp = false;
};
/// `need` is the experience that fills `level`; `maxLevel` the table's highest.
ExpInfo AddExpInfo(int level, int exp, int addExp, int need, int maxLevel);

/// What the experience report tells the game server: the state after the award.
struct ExpReport {
    int exp = 0;
    int level = 0;
};
ExpReport ReportAfter(int level, int exp, int addExp, int need, int maxLevel);

/// The local state after the level bar has run.
ExpReport StateAfter(const ExpInfo& info, int level, int maxLevel);

/// The pieces owned at `exp` of `need`, 0 to 9.
int StampPiecesOwned(int exp, int need);

/// "Lv.{0}".
std::string LevelText(int level);
/// "MAX" for a full maximum level, else the share as "{0:0.00}%".
std::string ProgressText(int level, float exp, int need, int maxLevel);

/// The highest level whose stamp the collection shows: the levels below the current one, and the current one too
/// when it is the maximum and full.
int HighestCollectedLevel(int level, int exp, int need, int maxLevel);

/// Whether a level-up from `level` asks for a rating (levels 2, 5, 8, ...).
bool ArmsRatePrompt(int level, bool levelUp);

}  // namespace RewardRules
