/*
 * Drives GlobalStore through preferences, game time and parsed server JSON, and reads the effects
 * back from the store, PrefsStore or SavedGameData. Each test begins with Wake, which puts a new
 * store into GlobalStore::Instance. The preferences outlive a Wake, so a second one acts as the
 * next start of the game and shows which values were really stored. A reference from an earlier
 * Wake must not be used after the next.
 */
#include "core/global_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "ui/ui_fixture.h"

namespace {

class GlobalStoreTest : public UiTest {
protected:
    /// A store that wakes over the preferences as they stand now; the one before it goes.
    GlobalStore& Wake() {
        // The old store is destroyed before the new one is built, so that two do not stand in the
        // scene at once; with no store yet there is nothing to destroy.
        if (GlobalStore::Instance) GlobalStore::Instance->Node().DestroyImmediate();
        Build("- {name: store, GlobalStore: {}}");
        return *GlobalStore::Instance;
    }
};

TEST_F(GlobalStoreTest, PuzzleSettingsWakeFromThePreferencesAndTheOldPieceCountMovesToItsNewKey) {
    struct Case {
        std::optional<int> legacy;  // "ShardNumLevel", as an older version stored it.
        std::string desc;           // What waking reads.
    };
    // The old count picks a size: 1, 3 and 4 give 6x6, 14x14 and 18x18, while 0 and 7 fall back to
    // 4x4. The last case stores no old count after five moves, so it also shows that a moved key
    // no longer overrides the new one.
    const Case cases[] = {{3, "14x14"}, {1, "6x6"}, {4, "18x18"}, {0, "4x4"}, {7, "4x4"}, {std::nullopt, "8x8"}};
    for (const Case& c : cases) {
        // Written afresh in each round, so a result other than 8x8 can come only from the old key.
        PrefsStore::SetString("ShardNumLevelDesc", "8x8");
        if (c.legacy) PrefsStore::SetInt("ShardNumLevel", *c.legacy);
        EXPECT_EQ(Wake().ShardsNumLevelDesc(), c.desc) << c.legacy.value_or(-1);
        EXPECT_EQ(PrefsStore::GetString("ShardNumLevelDesc"), c.desc);
        // Moved once: the next start reads the new key.
        EXPECT_LT(PrefsStore::GetInt("ShardNumLevel", -1), 0);
    }

    // Only a stored 1 is on.
    PrefsStore::SetInt("Rotate", 2);
    PrefsStore::SetInt("PictureOff", 1);
    GlobalStore& store = Wake();
    EXPECT_FALSE(store.AllowRotate());
    EXPECT_TRUE(store.PictureOff());
    // The test has stored nothing for these two, so they show the values a store has without a
    // preference.
    EXPECT_FLOAT_EQ(store.HintLevel(), 0.15f);
    EXPECT_FLOAT_EQ(store.Magnetic(), 0.25f);

    store.SetAllowRotate(true);
    store.SetCandidateShardSizeLevel(3);
    // `store` is gone from here on; what `again` returns must have come through the preferences.
    GlobalStore& again = Wake();
    EXPECT_TRUE(again.AllowRotate());
    EXPECT_EQ(again.CandidateShardSizeLevel(), 3);
}

TEST_F(GlobalStoreTest, TheWheelCountdownRunsWithTheGameIsStoredNowAndThenAndFreezesWhenDue) {
    GlobalStore& store = Wake();
    EXPECT_EQ(store.ExtraBonusTimer(), -1) << "not started reads as due";
    // No countdown is stored yet, so the 300 seconds set here become its start value.
    store.ExtraBonusWaitingTime = 300;
    store.InitExtraBonusTimer();
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("extra-bonus-timer"), 300);
    // 300 - 0.3 = 299.7, which reads as 299 because whole seconds are rounded down.
    Seconds(0.3f);
    EXPECT_EQ(store.ExtraBonusTimer(), 299);
    EXPECT_FLOAT_EQ(PrefsStore::GetFloat("extra-bonus-timer"), 300) << "stored at most every five seconds";
    // 5.8 seconds have now run, so a write at about the five second mark has left some 295 in the
    // preference.
    Seconds(5.5f);
    EXPECT_LT(PrefsStore::GetFloat("extra-bonus-timer"), 296);

    // A stored countdown wins over the waiting time; at its end it stops at its first value at or below 0.
    PrefsStore::SetFloat("extra-bonus-timer", 0.5f);
    // Takes up the stored 0.5, although ExtraBonusWaitingTime is still 300.
    store.InitExtraBonusTimer();
    Seconds(2);
    // The last step carries the countdown a fraction below 0, say to -0.02, which rounds down to
    // -1. The bound of -0.1 below shows that it did not run on for the other 1.5 seconds.
    EXPECT_EQ(store.ExtraBonusTimer(), -1);
    EXPECT_LE(PrefsStore::GetFloat("extra-bonus-timer"), 0);
    EXPECT_GT(PrefsStore::GetFloat("extra-bonus-timer"), -0.1f);

    // Whole seconds, rounded down, below zero too.
    PrefsStore::SetFloat("extra-bonus-timer", -1.5f);
    store.InitExtraBonusTimer();
    // Rounding towards zero would give -1 for the stored -1.5.
    EXPECT_EQ(store.ExtraBonusTimer(), -2);

    store.ResetExtraBonusTimer();
    // A reset starts from the waiting time again and does not look at the stored -1.5.
    EXPECT_EQ(store.ExtraBonusTimer(), 300);

    store.SetTempRemoveAdsTimer(0);
    EXPECT_EQ(store.TempRemoveAdsTimer(), -1);
    store.SetTempRemoveAdsTimer(60);
    EXPECT_GT(store.TempRemoveAdsTimer(), 59);
    EXPECT_FALSE(store.RemoveAds()) << "only the flag removes ads";
}

TEST_F(GlobalStoreTest, TheHistoryKeepsTheLastFiveAndShareInfoSurvivesABadText) {
    GlobalStore& store = Wake();
    // Six keys go in and five fit, so "world", the oldest, is lost. The others come back last in,
    // first out, and an empty history gives nullopt.
    for (const char* key : {"world", "puzzle_store", "new_packs", "mine", "daily", "create"}) store.PushScene(key);
    for (const char* key : {"create", "daily", "mine", "new_packs", "puzzle_store"}) EXPECT_EQ(store.PopScene(), key);
    EXPECT_EQ(store.PopScene(), std::nullopt);

    store.SetShareInfo(R"({"count": 2})");
    EXPECT_EQ(store.ShareCount, 2);
    // No JSON, a missing count, a count that is text and an array at the top: each leaves the 2 of
    // the good text in place.
    for (const char* bad : {"not json", "{}", R"({"count": "many"})", "[]"}) {
        store.SetShareInfo(bad);
        EXPECT_EQ(store.ShareCount, 2) << bad;
    }
}

TEST_F(GlobalStoreTest, ACoinLabelShowsTheBalanceFromItsRegistrationOnAndOnlyWhileItLives) {
    GlobalStore& store = Wake();
    store.SetCoin(40);
    SceneNode& node = *Build("- {name: coins, Text: {text: ''}}").front();
    Text& label = *node.Get<Text>();
    store.AddCoinListener(label);
    EXPECT_EQ(label.GetText(), "40");
    // A text other than the balance makes it visible if registering again wrote to the label.
    label.SetText("edited");
    store.AddCoinListener(label);
    EXPECT_EQ(label.GetText(), "edited") << "a second registration changes nothing";
    store.SetCoin(45);
    EXPECT_EQ(label.GetText(), "45");
    // `node` and `label` dangle after this, and the label has not been unregistered by hand.
    node.DestroyImmediate();
    store.SetCoin(50);  // The gone label is dropped, and nothing is written through it.
    EXPECT_EQ(store.Coin(), 50);
}

TEST_F(GlobalStoreTest, PlayerDataSetsTheMirrorsOwnsThePaidPacksAndKeepsAccountsItDoesNotName) {
    GlobalStore& store = Wake();
    SavedGameData& data = *SavedGameData::Instance;
    // The first reply has no "facebook" member, while "google" is null: an absent account keeps
    // its value, a null one becomes empty.
    store.Facebook = "fb-1";
    data.OnRecvPlayerData(JsonValue::Parse(R"({"playerId": "p-9", "data": {"coin": 120, "level": 4, "exp": 7,
        "paid": {"12": 1, "7": 0}, "hide_banner": false, "google": null}})"));
    EXPECT_EQ(data.playerId, "p-9");
    EXPECT_EQ(store.Coin(), 120);
    EXPECT_EQ(store.Level, 4);
    EXPECT_EQ(store.Exp, 7);
    EXPECT_TRUE(store.HideBannerAds) << "any value but null hides the banner, false too";
    EXPECT_EQ(store.Google, "");
    EXPECT_EQ(store.Facebook, "fb-1");
    EXPECT_TRUE(data.IsPaid("12"));
    // The member name alone makes a pack owned; its value, 1 or 0, does not matter.
    EXPECT_TRUE(data.IsPaid("7"));
    EXPECT_EQ(data.GetPackProgress("12"), 0);
    EXPECT_EQ(data.GetRecentPacks().size(), 2u);

    // "facebook" is now present as null, so the "fb-1" that survived the first reply is cleared.
    data.OnRecvPlayerData(JsonValue::Parse(R"({"playerId": "p-9", "data": {"coin": 5, "level": 4, "exp": 7,
        "paid": {}, "hide_banner": null, "google": "g-3", "facebook": null}})"));
    EXPECT_FALSE(store.HideBannerAds);
    EXPECT_EQ(store.Google, "g-3");
    EXPECT_EQ(store.Facebook, "");

    // A reply of the wrong shape reaches the caller, with the player id already saved.
    EXPECT_ANY_THROW(data.OnRecvPlayerData(JsonValue::Parse(R"({"playerId": "p-10", "data": {"coin": 5,
        "level": 4, "exp": 7, "paid": [], "hide_banner": null, "google": null}})")));
    // The array under "paid" is the wrong part here. The id changed before the throw, so a caller
    // that catches it must not take the model for unchanged.
    EXPECT_EQ(data.playerId, "p-10");
}

}  // namespace
