// The coins outside the puzzles, by touch against the local back end: the login award plain and after an ad, the
// share award up to its daily limit, the coin store's free coins, and the wheel with its ad-free prize.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/global_store.h"
#include "engine/widgets/button.h"
#include "menu_journey.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/phone/stand_ins.h"
#include "platform/prefs_store.h"
#include "screens/road/game_pacing.h"
#include "screens/wheel/extra_bonus_spin.h"
#include "ui/msg_box.h"

namespace {

class BonusJourney : public MenuJourney {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        PlayFromTitle();
    }

    static bool Shows(std::string_view name) { return Scenes::FindActive(name) != nullptr; }

    /// The texts of the message boxes that wait for an answer.
    static std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) texts.push_back(box->Node().Find("panel/message")->Get<Text>()->GetText());
        }
        return texts;
    }

    void OpenBonus() {
        Tap("bonus");
        WaitForScene("Bonus");
    }

    /// Steps while an ad plays, coins fly and the panels fade.
    void Settle() { driver->Step(600); }
};

TEST_F(BonusJourney, ANewPlayerClaimsTheLoginAwardPlainAndTheSharePanelFollows) {
    const int before = ServerCoins();
    OpenBonus();
    EXPECT_EQ(TextOf("amount/label"), "20");
    EXPECT_FALSE(Shows("claim-ads")) << "a player who never played is not asked for an ad";
    Tap("claim");
    Settle();
    EXPECT_EQ(ServerCoins(), before + 20);
    EXPECT_EQ(GlobalStore::Instance->LoginAward, 0);
    EXPECT_TRUE(Shows("share-button"));
    EXPECT_TRUE(StandIns::ShownAds().empty());
}

TEST_F(BonusJourney, AfterAnAdTheLoginAwardIsFiveTimesAsLarge) {
    PrefsStore::SetInt(Road::GAME_COUNT_KEY, 1);
    const int before = ServerCoins();
    OpenBonus();
    Tap("claim-ads");
    ASSERT_TRUE(StepUntil([] { return !StandIns::ShownAds().empty(); }));
    EXPECT_EQ(StandIns::ShownAds(), std::vector<std::string>{"rewarded"});
    Settle();
    EXPECT_EQ(ServerCoins(), before + 100);
    EXPECT_EQ(GlobalStore::Instance->Coin(), before + 100);
    EXPECT_TRUE(Shows("share-button"));
}

TEST_F(BonusJourney, SharesAreRewardedThreeTimesADayAndTheFourthGetsTheLimitMessage) {
    OpenBonus();
    Tap("claim");
    Settle();
    const int before = ServerCoins();
    for (int share = 1; share <= 3; ++share) {
        Tap("share-button");
        Settle();
        EXPECT_EQ(ServerCoins(), before + 50 * share) << share;
        EXPECT_EQ(GlobalStore::Instance->ShareCount, share);
    }
    // Each share carried the picture as the PNG file it names, with the game's title.
    int sentShares = 0;
    for (const auto& sent : std::filesystem::directory_iterator(data.Path() / "data" / "outbox")) {
        const JsonValue message = JsonValue::Parse(Files::Read(sent.path() / "share.json"));
        EXPECT_EQ(message["text"].AsString(), "Pelgrove");
        EXPECT_EQ(message["file"].AsString(), "Image.png");
        const std::string file = Files::Read(sent.path() / message["file"].AsString());
        EXPECT_EQ(file.substr(0, 8), "\x89PNG\r\n\x1a\n") << sent.path();
        EXPECT_GT(DecodeImage(file).width, 0);
        ++sentShares;
    }
    EXPECT_EQ(sentShares, 3);
    EXPECT_EQ(TextOf("desc"), "Today's share bonus has reached its limit");
    EXPECT_FALSE(Shows("limit"));
    EXPECT_TRUE(BoxTexts().empty());
    Tap("share-button");
    driver->Step(60);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Today's share bonus has reached its limit"});
    EXPECT_EQ(ServerCoins(), before + 150);
}

TEST_F(BonusJourney, TheCoinStoreOfTheMapGivesFreeCoinsForAnAdWatchedToItsEnd) {
    const int before = ServerCoins();
    Tap("coins");
    Tap("watch");
    ASSERT_TRUE(StepUntil([] { return !StandIns::ShownAds().empty(); }));
    Settle();
    EXPECT_EQ(GlobalStore::Instance->Coin(), before + 50);
    EXPECT_EQ(ServerCoins(), before + 50);

    // An ad closed early gives nothing.
    StandIns::SetAdOutcome(StandIns::AdOutcome::Skip);
    Tap("watch");
    Settle();
    EXPECT_EQ(StandIns::ShownAds().size(), 2u);
    EXPECT_EQ(GlobalStore::Instance->Coin(), before + 50);
    EXPECT_EQ(ServerCoins(), before + 50);
}

/// Interstitials fill here, so that the third game of the device would come after one.
class WheelJourney : public BonusJourney {
protected:
    WheelJourney() { moreSettings = {{"AdsFill", "all"}}; }

    ExtraBonusSpin& Wheel() { return *Scenes::FindAll<ExtraBonusSpin>().front(); }

    /// One spin: free or after an ad, whichever the button offers. Checks that the pointer rests on the slot of the
    /// prize that the server granted, and returns that prize.
    int Spin(float framesPerSecond) {
        const int coins = ServerCoins();
        const bool adFree = GlobalStore::Instance->TempRemoveAdsTimer() > 0;
        Tap("spin");
        driver->SetFrameRate(framesPerSecond);
        // An ad spin waits for its ad before the wheel turns.
        EXPECT_TRUE(StepUntil([this] { return Wheel().State() != ExtraBonusSpin::NONE; },
                              static_cast<int>(10 * framesPerSecond)));
        StepUntil([this] { return Wheel().State() == ExtraBonusSpin::NONE; }, static_cast<int>(30 * framesPerSecond));
        driver->SetFrameRate(60);
        driver->Step(60);
        const std::vector<int>& prizes = GlobalStore::Instance->ExtraBonusAwards;
        const int won = ServerCoins() - coins;
        const bool wonAdFree = won == 0 && GlobalStore::Instance->TempRemoveAdsTimer() > (adFree ? 3600 : 0);
        const auto slot = std::find(prizes.begin(), prizes.end(), wonAdFree ? -1 : won);
        EXPECT_NE(slot, prizes.end()) << "no slot holds " << won;
        const float rest = std::fmod(Wheel().Angle() + 45.0f * static_cast<float>(slot - prizes.begin()) + 720, 360.0f);
        EXPECT_LT(std::min(rest, 360 - rest), 1000 / framesPerSecond) << framesPerSecond << " fps, prize " << won;
        return wonAdFree ? -1 : won;
    }

    /// From the map through the store and a pack to the jigsaw game.
    void PlayAGame() {
        Tap("store");
        WaitForScene("PuzzleStore");
        Tap("tile");
        WaitForScene("PictureSet");
        Tap("play");
        WaitForScene("LevelSelect");
        Tap("play");
        WaitForScene("Game");
    }
};

TEST_F(WheelJourney, SpinsStopOnTheServersSlotAtBothRatesAndTheAdFreePrizeSkipsTheNextInterstitial) {
    // The third game of the device comes after an interstitial.
    PrefsStore::SetInt(Road::GAME_COUNT_KEY, Road::FREE_GAME_COUNT);
    PlayAGame();
    EXPECT_EQ(StandIns::ShownAds(), std::vector<std::string>{"interstitial"});

    // A countdown that has run out gives a free spin; the spins after it cost an ad, until the ad-free prize comes.
    PrefsStore::SetFloat("extra-bonus-timer", 0);
    PrefsStore::Save();
    PlayFromTitle();  // The stand-ins' record starts again with the run.
    Tap("wheel-entry");
    EXPECT_EQ(TextOf("spin/face/label"), "SPIN");
    int spins = 0;
    bool adFree = Spin(60) == -1;
    EXPECT_TRUE(StandIns::ShownAds().empty()) << "the free spin needs no ad";
    for (spins = 1; !adFree && spins < 120; ++spins) adFree = Spin(spins % 2 ? 30.0f : 60.0f) == -1;
    ASSERT_TRUE(adFree) << "no ad-free prize in " << spins << " spins";
    EXPECT_TRUE(Scenes::FindActive("ad-free-label"));
    const std::size_t adsBefore = StandIns::ShownAds().size();
    Tap("close");
    // Meanwhile the map has offered to continue the first game's board; the player turns it down.
    if (SceneNode* offer = Scenes::FindActive("dialog")) {
        driver->Tap(offer->Find("close")->WorldBounds().Center());
        driver->Step(30);
    }
    PlayAGame();
    EXPECT_EQ(StandIns::ShownAds().size(), adsBefore) << "the game after the prize comes without an interstitial";
    EXPECT_EQ(std::count(StandIns::ShownAds().begin(), StandIns::ShownAds().end(), "interstitial"), 0);
}

TEST_F(WheelJourney, AWheelWhoseSpinFoundNoServerCanStillBeClosed) {
    PrefsStore::SetFloat("extra-bonus-timer", 0);
    PrefsStore::Save();
    PlayFromTitle();
    Tap("wheel-entry");
    StandIns::SetOnline(false);
    Tap("spin");
    SceneNode* notice = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (notice = Scenes::FindActive("msg-box-1")) != nullptr; }));
    EXPECT_EQ(TextOf("msg-box-1/panel/message"), "Request server failed");
    StandIns::SetOnline(true);
    // The player turns down the offer to try again, and leaves the wheel.
    driver->Step(60);
    ASSERT_TRUE(notice->Find("close")->ActiveInHierarchy());
    driver->Tap(notice->Find("close")->WorldBounds().Center());
    driver->Step(30);
    EXPECT_EQ(Wheel().State(), ExtraBonusSpin::NONE);
    EXPECT_FALSE(Scenes::FindActive("msg-box-1"));
    EXPECT_TRUE(Scenes::FindActive("wheel")->Find("close")->Get<Button>()->Interactable());
    driver->Tap(Scenes::FindActive("wheel")->Find("close")->WorldBounds().Center());
    driver->Step(30);
    EXPECT_FALSE(Scenes::FindActive("wheel"));
}

}  // namespace
