/*
 * Works out what an award does to coins, experience, level and stamp, without changing any stored
 * state. AddExpInfo clips a gain to the current level, and StateAfter turns that result into the
 * level and experience to keep, so one award raises the level by one at most.
 */
#include "screens/reward/reward_rules.h"

#include <map>

#include <fmt/format.h>

#include "core/global_store.h"

namespace RewardRules {

int AdMultiplier(int award) {
    // The listed awards all come to between 120 and 140 coins: 10 * 12 = 120, 35 * 4 = 140.
    static const std::map<int, int> multipliers{{10, 12}, {15, 8}, {20, 6}, {25, 5},
                                                {30, 4},  {35, 4}, {40, 3}, {45, 3}};
    const auto found = multipliers.find(award);
    return found == multipliers.end() ? 2 : found->second;
}

int AwardExp(const std::string& shardsNumDesc, bool rotate, int rotateFactor) {
    const auto base = GlobalStore::MapAwardLevel.find(shardsNumDesc);
    const int award = base == GlobalStore::MapAwardLevel.end() ? 1 : base->second;
    return rotate ? award * rotateFactor : award;
}

ExpInfo AddExpInfo(int level, int exp, int addExp, int need, int maxLevel) {
    ExpInfo info{exp, exp + addExp, need, false};
    // With 80 of 100, a gain of 50 stops at 100 and the other 30 are lost. On the maximum level
    // the bar fills without a level-up.
    if (info.targetExp >= need) {
        info.targetExp = need;
        info.levelUp = level < maxLevel;
    }
    return info;
}

ExpReport ReportAfter(int level, int exp, int addExp, int need, int maxLevel) {
    const int sum = exp + addExp;
    if (sum < need) return {sum, level};
    if (level + 1 < maxLevel) return {0, level + 1};
    return {need, maxLevel};
}

ExpReport StateAfter(const ExpInfo& info, int level, int maxLevel) {
    if (info.levelUp && level < maxLevel) return {0, level + 1};
    if (info.levelUp) return {info.targetExp, maxLevel};
    return {info.targetExp, level};
}

int StampPiecesOwned(int exp, int need) {
    if (need <= 0) return 0;
    // Multiplying before the whole-number division keeps the share: 50 of 100 gives 450 / 100 = 4
    // pieces.
    return exp * STAMP_PIECES / need;
}

std::string LevelText(int level) {
    return fmt::format("Lv.{}", level);
}

std::string ProgressText(int level, float exp, int need, int maxLevel) {
    if (level == maxLevel && exp >= static_cast<float>(need)) return "MAX";
    const float share = need > 0 ? exp / static_cast<float>(need) : 0;
    return fmt::format("{:.2f}%", share * 100);
}

int HighestCollectedLevel(int level, int exp, int need, int maxLevel) {
    // Level 5 gives 4, and level 1 gives 0, an empty collection.
    const int counted = level == maxLevel && exp >= need ? level + 1 : level;
    return counted - 1;
}

bool ArmsRatePrompt(int level, bool levelUp) {
    return levelUp && level % 3 == 2;
}

}  // namespace RewardRules
