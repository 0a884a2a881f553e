/*
 * Checks the arithmetic behind a reward: the multiplier for an award, how experience fills a
 * level, and the counts and texts shown for it. The functions are called statically with plain
 * numbers, so nothing is built or stored first. In the experience test AddExpInfo runs first and
 * its result goes into StateAfter, while ReportAfter works from the same raw numbers.
 */
#include "screens/reward/reward_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(RewardRulesTest, AdMultiplierByAward) {
    // An award of 1, outside the steps of five, gets 2 like the award of 50.
    for (auto [award, times] :
         {std::pair{10, 12}, {15, 8}, {20, 6}, {25, 5}, {30, 4}, {35, 4}, {40, 3}, {45, 3}, {50, 2}, {1, 2}}) {
        EXPECT_EQ(RewardRules::AdMultiplier(award), times) << award;
    }
}

TEST(RewardRulesTest, ExperienceFillsTheLevelAndTheRestIsLost) {
    struct Case {
        int level, exp, add, need, maxLevel;
        int target;
        bool levelUp;
        int reportExp, reportLevel, stateExp, stateLevel;
    };
    for (const Case& c : {
             Case{3, 10, 20, 100, 20, 30, false, 30, 3, 30, 3},
             Case{3, 90, 10, 100, 20, 100, true, 0, 4, 0, 4},          // Exactly the need is a level-up.
             Case{3, 90, 50, 100, 20, 100, true, 0, 4, 0, 4},          // The rest is dropped.
             Case{19, 90, 50, 100, 20, 100, true, 100, 20, 0, 20},     // Into the maximum: the server hears the need.
             Case{20, 90, 50, 100, 20, 100, false, 100, 20, 100, 20},  // At the maximum: full, no level-up.
         }) {
        // Level 3 with 90, plus 50 against a need of 100, has a target of 100 and not 140; the
        // next level then starts at 0.
        const auto info = RewardRules::AddExpInfo(c.level, c.exp, c.add, c.need, c.maxLevel);
        EXPECT_EQ(info.targetExp, c.target);
        EXPECT_EQ(info.levelUp, c.levelUp);
        const auto report = RewardRules::ReportAfter(c.level, c.exp, c.add, c.need, c.maxLevel);
        EXPECT_EQ(report.exp, c.reportExp) << c.level << " " << c.exp;
        EXPECT_EQ(report.level, c.reportLevel);
        // What is reported and what is kept differ in one case, the step from 19 to 20: the report
        // says 100, the state holds 0.
        const auto state = RewardRules::StateAfter(info, c.level, c.maxLevel);
        EXPECT_EQ(state.exp, c.stateExp);
        EXPECT_EQ(state.level, c.stateLevel);
    }
}

TEST(RewardRulesTest, AwardExpCountsRotationButNotThePictureOff) {
    EXPECT_EQ(RewardRules::AwardExp("6x6", false, 2), 20);
    EXPECT_EQ(RewardRules::AwardExp("4x4", true, 2), 20);
    EXPECT_EQ(RewardRules::AwardExp("13x13", true, 3), 3);
}

TEST(RewardRulesTest, StampPiecesLevelTextsAndCollection) {
    // Nine pieces share the need and a started piece does not count: 55 of 100 is 4.95 ninths, so
    // 4.
    EXPECT_EQ(RewardRules::StampPiecesOwned(55, 100), 4);
    EXPECT_EQ(RewardRules::StampPiecesOwned(100, 100), 9);
    // A need of 0 gives no pieces instead of a division by zero.
    EXPECT_EQ(RewardRules::StampPiecesOwned(5, 0), 0);
    EXPECT_EQ(RewardRules::LevelText(7), "Lv.7");
    EXPECT_EQ(RewardRules::ProgressText(3, 25, 200, 20), "12.50%");
    // MAX depends on the level, not on a full bar: the same 200 of 200 at level 19 reads 100.00%.
    EXPECT_EQ(RewardRules::ProgressText(20, 200, 200, 20), "MAX");
    EXPECT_EQ(RewardRules::ProgressText(19, 200, 200, 20), "100.00%");
    EXPECT_EQ(RewardRules::HighestCollectedLevel(1, 0, 100, 20), 0);
    // The level being filled is not collected yet, so level 6 gives 5; the last level counts once
    // it is full.
    EXPECT_EQ(RewardRules::HighestCollectedLevel(6, 0, 100, 20), 5);
    EXPECT_EQ(RewardRules::HighestCollectedLevel(20, 100, 100, 20), 20);
    EXPECT_TRUE(RewardRules::ArmsRatePrompt(5, true));
    EXPECT_FALSE(RewardRules::ArmsRatePrompt(3, true));
    EXPECT_FALSE(RewardRules::ArmsRatePrompt(2, false));
}

}  // namespace
