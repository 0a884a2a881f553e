/*
 * Plays several runs of the game on one data folder to show which best scores outlive a run.
 * StartRun drops the platform and the per-run objects and builds a new platform, so a score can
 * come back only through the stored preferences.
 */
#include "blockpuzzle/game_save_data.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/platform.h"
#include "platform/prefs_store.h"
#include "support/temp_dir.h"

namespace {

class BestScoreTest : public ::testing::Test {
protected:
    // A run of the game on the test's data folder; the best score is read afresh by each.
    void StartRun() {
        platform.reset();
        PerRunBase::ResetAll();
        PlatformOptions options;
        options.dataDir = dir.Path();
        options.unattended = true;
        platform.emplace(options);
    }

    void TearDown() override { platform.reset(); }

    TempDir dir;
    std::optional<Platform> platform;
};

TEST_F(BestScoreTest, ANewRunStartsFromTheStoredBest) {
    StartRun();
    // Used only until the next StartRun, which resets the per-run objects; after that Instance is
    // asked again.
    GameSaveData& first = *GameSaveData::Instance;
    EXPECT_EQ(first.GetBestScore("classic"), 0);
    EXPECT_EQ(first.CheckBestScore("classic", 120), 120);
    EXPECT_EQ(first.CheckBestScore("classic", 120), 120) << "an equal score is no new best";
    EXPECT_EQ(first.CheckBestScore("classic", 80), 120);
    // Has to come before the next run, which reads the score from what is stored.
    PrefsStore::Save();

    StartRun();
    EXPECT_EQ(GameSaveData::Instance->GetBestScore("classic"), 120);
    GameSaveData::Instance->SaveBestScore("classic", 50);  // The rank board's own row holds even when it is lower.
    EXPECT_EQ(GameSaveData::Instance->GetBestScore("classic"), 50);
    EXPECT_EQ(PrefsStore::GetInt("best-score-classic"), 50);
}

TEST_F(BestScoreTest, KnowsNoOtherMode) {
    StartRun();
    // Another mode is ignored without an error: nothing is stored, and even a check with 40
    // answers 0.
    GameSaveData::Instance->SaveBestScore("prop", 40);
    EXPECT_EQ(GameSaveData::Instance->GetBestScore("prop"), 0);
    EXPECT_EQ(GameSaveData::Instance->CheckBestScore("prop", 40), 0);
    EXPECT_FALSE(PrefsStore::HasKey("best-score-prop"));
}

}  // namespace
