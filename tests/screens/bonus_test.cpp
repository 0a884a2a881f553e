/*
 * Plays the bonus screen, the coin store and the bonus wheel as a player would, by tapping nodes
 * found by name and stepping frames. The fixture builds the services, points the GlobalStore at
 * the scripted server and waits until a rewarded video is ready. A test queues its replies before
 * the tap that causes the request, then compares the texts shown, the coin balance and the list of
 * requests sent. Ad and share outcomes are set through StandIns before the tap as well.
 */
#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "platform/phone/ads.h"
#include "platform/phone/stand_ins.h"
#include "platform/prefs_store.h"
#include "screens/wheel/extra_bonus_spin.h"
#include "services/ads_manager.h"
#include "support/scripted_server.h"
#include "support/ui_manager_node.h"
#include "ui/msg_box.h"
#include "ui/ui_fixture.h"

namespace {

/// The bonus screen, the coin store and the wheel against a scripted game server over loopback, with the desktop's
/// ads, through the game-server client and the ads manager.
class BonusTest : public UiTest {
protected:
    BonusTest() {
        SavedGameData::Instance->Load();
        SavedGameData::Instance->SavePlayerId("7");
        I18N::Load();
        Build(R"(
- name: global-store
  GlobalStore: {templateCoinRotateFly: flights/coin-fly, templateCoinNumFly: flights/coin-num-fly}
  children:
    - name: flights
      active: false
      children:
        - {name: coin-fly, size: [96, 96]}
        - {name: coin-num-fly, size: [200, 80], children: [{name: label, Text: {text: ""}}]}
- {name: i18n, I18N: {}}
- name: services
  Canvas: {order: 40}
  children:
    - {name: downloads, DownloadManager: {}}
    - {name: event-log, LogEventService: {}}
    - {name: ads, AdsManager: {}}
    - name: game-server
      anchor: stretch
      RequestingLayer: {requestingAni: requesting}
      children: [{name: requesting, anchor: stretch, active: false}]
)" + UI_MANAGER_NODE);
        Step();
        GlobalStore& store = *GlobalStore::Instance;
        store.API = server.Url();
        store.APIGates = {store.API};
        store.ShareAward = 50;
        store.ShareAwardDayLimit = 3;
        store.WatchAdsAward = 30;
        // The wheel tests address slots by index here: 2 holds -1, shown as the ad-free slot, 3
        // holds 200 and 7 holds 1000, shown as the big win.
        store.ExtraBonusAwards = {50, 100, -1, 200, 20, 500, 30, 1000};
        store.ExtraBonusWaitingTime = 300;
        store.SetCoin(500);
        // Each request is noted as its path and player; the ping is always answered, the others in the order given.
        server.Otherwise([this](const ScriptedServer::Request& request) {
            const std::lock_guard lock(mutex);
            // Drops the leading slash: "/v1/award/share" from player 7 is noted as "v1/award/share
            // 7", and the ping, which names no player, as its bare path.
            const std::string path = request.path.substr(1);
            const auto player = request.fields.find("playerId");
            sent.push_back(player == request.fields.end() ? path : path + " " + player->second);
            if (path == "v1/misc/ping") return ScriptedServer::Reply{.body = "{}"};
            // A request that no test has prepared for gets an error status, and each prepared
            // reply serves one request only.
            if (replies.empty()) return ScriptedServer::Reply::Status(503);
            ScriptedServer::Reply reply{.body = replies.front()};
            replies.erase(replies.begin());
            return reply;
        });
        AdsManager::Instance->Initialize("7");
        // Both conditions are needed before a test may tap an ad button; the limit of 300 frames
        // keeps a start that never succeeds from hanging the run.
        for (int i = 0; i < 300 && !(AdsManager::Instance->SdkReady() && Ads::IsRewardedVideoAvailable()); ++i) Step();
    }

    /// Lets a rewarded video that `outcome` ends play out, and the next one load.
    void WatchAd() {
        EXPECT_TRUE(Ads::Placeholder::FullScreen()) << "a video plays";
        // Longer than the three seconds a full video takes, so the closing events have been
        // handled too.
        Seconds(4);
        for (int i = 0; i < 300 && !Ads::IsRewardedVideoAvailable(); ++i) Step();
    }

    /// The text of the newest message box that waits for an answer, or empty.
    static std::string NewestBox() {
        std::string text;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            // Later boxes overwrite earlier ones, so the last unanswered box in FindAll's order
            // decides.
            if (!box->Answered()) text = box->Node().Find("panel/message")->Get<Text>()->GetText();
        }
        return text;
    }

    std::vector<std::string> Sent() {
        const std::lock_guard lock(mutex);
        return sent;
    }

    /// "panel/label": the active node `label` below the active node `panel`.
    static SceneNode* Lookup(std::string_view path) {
        // "login/amount/label" looks up the active node "login" and then "amount/label" below it.
        // Without a slash, substr takes the whole path as the name. The last check is needed
        // because Find may return a node that is switched off.
        const std::size_t slash = path.find('/');
        SceneNode* node = Scenes::FindActive(path.substr(0, slash));
        if (node && slash != std::string_view::npos) node = node->Find(path.substr(slash + 1));
        return node && node->ActiveInHierarchy() ? node : nullptr;
    }

    static bool Shown(std::string_view path) { return Lookup(path) != nullptr; }

    SceneNode& Named(std::string_view path) {
        SceneNode* node = Lookup(path);
        // Reports the failure but returns the root node, so the test can go on without a null
        // reference. Use Shown to ask whether a node is absent.
        if (!node) ADD_FAILURE() << "no active " << path;
        return node ? *node : Scenes::Everything();
    }

    void TapNamed(std::string_view name) {
        Tap(Named(name).WorldBounds().Center());
        Step();
    }

    /// Runs what the platform's stand-ins handed back to the main thread.
    void Pump() {
        platform->WaitUntilIdle();
        for (auto& work : platform->Poll(0)) work();
        Step();
    }

    std::string TextOf(std::string_view path) {
        const Text* text = Named(path).Get<Text>();
        return text ? text->GetText() : std::string();
    }

    /// Frames of the given rate until the wheel is idle again.
    void RunWheel(ExtraBonusSpin& wheel, float fps) {
        // Stops after 20 seconds of frames at the latest, 1200 at 60 fps. The first two frames run
        // whatever the state, so a wheel that has not yet left NONE is not taken for one that has
        // finished.
        for (int frame = 0; frame < 20 * fps && (frame < 2 || wheel.State() != ExtraBonusSpin::NONE); ++frame) {
            engine->Frame(1 / fps, {}, {});
        }
    }

    ScriptedServer server;
    std::mutex mutex;
    std::vector<std::string> sent;
    std::vector<std::string> replies;
};

TEST_F(BonusTest, TheLoginAwardIsClaimedPlainOrAfterAnAdAndTheSharePanelFollows) {
    // A player with games behind them is offered the ad; the next test sets 0 and expects no ad
    // button.
    PrefsStore::SetInt("game_count", 3);
    GlobalStore::Instance->LoginAward = 20;
    Scenes::Load("Bonus");
    Step(2);
    EXPECT_EQ(TextOf("login/amount/label"), "20");
    EXPECT_TRUE(Named("claim").ActiveInHierarchy());
    EXPECT_TRUE(Named("claim-ads").ActiveInHierarchy());
    EXPECT_FALSE(Shown("share"));

    // An ad that is closed early grants nothing and gives both buttons back.
    StandIns::SetAdOutcome(StandIns::AdOutcome::Skip);
    TapNamed("claim-ads");
    WatchAd();
    EXPECT_TRUE(Named("claim").ActiveInHierarchy());
    EXPECT_TRUE(Named("box-open").ActiveInHierarchy());
    // Only the ping that goes with asking for an ad was sent, so no award was claimed.
    EXPECT_EQ(Sent(), std::vector<std::string>{"v1/misc/ping"});

    StandIns::SetAdOutcome(StandIns::AdOutcome::Complete);
    replies = {R"({"ret":0,"award":100})"};
    TapNamed("claim-ads");
    WatchAd();
    EXPECT_EQ(Sent().back(), "v1/award/daily_award_ads 7");
    EXPECT_EQ(GlobalStore::Instance->LoginAward, 0);
    Seconds(3);  // The coins fly into the balance first.
    EXPECT_FALSE(Shown("login"));
    EXPECT_TRUE(Named("share").ActiveInHierarchy());
}

TEST_F(BonusTest, WithoutAdsTheBoostedAwardNeedsNoAdAndANewPlayerIsNotAskedForOne) {
    GlobalStore::Instance->LoginAward = 20;
    // During an ad-free period the plain button claims the boosted award, so 100 is shown in place
    // of 20 and the request goes to daily_award_ads.
    GlobalStore::Instance->SetTempRemoveAdsTimer(600);
    Scenes::Load("Bonus");
    Step(2);
    EXPECT_EQ(TextOf("login/amount/label"), "100");
    EXPECT_FALSE(Shown("claim-ads"));
    replies = {R"({"ret":0,"award":100})"};
    TapNamed("claim");
    EXPECT_EQ(Sent(), std::vector<std::string>{"v1/award/daily_award_ads 7"});

    // The error code of a refused claim is told, and the box stays open without buttons.
    GlobalStore::Instance->SetTempRemoveAdsTimer(-1);
    GlobalStore::Instance->LoginAward = 20;
    PrefsStore::SetInt("game_count", 0);
    Scenes::Load("Bonus");
    Step(2);
    EXPECT_EQ(TextOf("login/amount/label"), "20");
    EXPECT_FALSE(Shown("claim-ads"));
    replies = {R"({"ret":-5})"};
    TapNamed("claim");
    EXPECT_EQ(Sent().back(), "v1/award/daily_award 7");
    EXPECT_EQ(NewestBox(), "Request server failed\nCODE: -5") << "told by the panel, and not again by the client";
    EXPECT_FALSE(Shown("claim"));
    // An unanswered box would still be found by NewestBox in the next part.
    for (MsgBox* box : Scenes::FindAll<MsgBox>()) box->OnClickClose();
    Seconds(1);
    replies = {R"({"ret":0})"};
    GlobalStore::Instance->LoginAward = 20;
    Scenes::Load("Bonus");
    Step(2);
    TapNamed("claim");
    EXPECT_TRUE(NewestBox().ends_with("CODE: -1")) << "a reply without an award is unreadable";
}

TEST_F(BonusTest, SharesAreRewardedUpToTheDailyLimit) {
    // One below the daily limit of 3, so this one share reaches it.
    GlobalStore::Instance->ShareCount = 2;
    StandIns::SetShareOutcome(StandIns::ShareOutcome::Cancelled);
    Scenes::Load("Bonus");
    Step(2);
    EXPECT_EQ(TextOf("share/desc"), "50 coins for share");
    EXPECT_EQ(TextOf("share/limit"), "3 times per day");
    replies = {R"({"ret":0,"award":50,"coin":550,"count":3})"};
    TapNamed("share-button");
    Pump();
    ASSERT_EQ(Sent(), std::vector<std::string>{"v1/award/share 7"}) << "a cancelled share still asks for the award";
    EXPECT_EQ(GlobalStore::Instance->ShareCount, 3);
    EXPECT_EQ(TextOf("share/desc"), "Today's share bonus has reached its limit");
    EXPECT_FALSE(Shown("share/limit"));
    // The coins take time to fly before the balance shows the server's 550, the starting 500 plus
    // 50.
    Seconds(3);
    EXPECT_EQ(GlobalStore::Instance->Coin(), 550);

    StandIns::SetShareOutcome(StandIns::ShareOutcome::AppMissing);
    TapNamed("share-button");
    Pump();
    EXPECT_EQ(Sent().size(), 1u) << "without the app there is no share and no request";
}

TEST_F(BonusTest, TheCoinStoreGrantsCoinsForAnAdWatchedToItsEnd) {
    Scenes::Load("Bonus");
    Step(2);
    SceneNode& shop = Scenes::LoadTemplate("coin-store", nullptr);
    shop.SetActive(true);
    Step(2);
    EXPECT_EQ(TextOf("coin-store/panel/watch-ads/offer/amount"), "30");
    StandIns::SetAdOutcome(StandIns::AdOutcome::Skip);
    TapNamed("watch");
    WatchAd();
    EXPECT_EQ(GlobalStore::Instance->Coin(), 500);
    EXPECT_EQ(Sent(), std::vector<std::string>{"v1/misc/ping"});
    StandIns::SetAdOutcome(StandIns::AdOutcome::Complete);
    // The reply names no amount, so the 30 added to 500 come from WatchAdsAward.
    replies = {R"({"ret":0})"};
    TapNamed("watch");
    WatchAd();
    Seconds(3);
    EXPECT_EQ(GlobalStore::Instance->Coin(), 530);
    EXPECT_EQ(Sent().back(), "v1/award/watch_ad 7");
    TapNamed("coin-store/panel/close");
    EXPECT_FALSE(shop.ActiveSelf());
}

TEST_F(BonusTest, TheFreeSpinStopsOnTheServersSlotAtThirtyAndSixtyFrames) {
    // With a waiting time of 0 the reset leaves nothing to count down, so a free spin is due at
    // once.
    GlobalStore::Instance->ExtraBonusWaitingTime = 0;
    GlobalStore::Instance->ResetExtraBonusTimer();
    SceneNode& root = Scenes::LoadTemplate("bonus-wheel", nullptr);
    Step(2);
    EXPECT_TRUE(Named("wheel-entry/glow").ActiveInHierarchy());
    TapNamed("wheel-entry");
    EXPECT_FALSE(Shown("wheel-entry"));
    ExtraBonusSpin& wheel = *root.Find("wheel")->Get<ExtraBonusSpin>();
    EXPECT_EQ(TextOf("spin/face/label"), "SPIN");
    EXPECT_TRUE(Named("slot-7/big").ActiveInHierarchy()) << "1000 is the big win";
    EXPECT_FALSE(Shown("slot-2/amount"));
    EXPECT_TRUE(Named("slot-2/ad-free").ActiveInHierarchy());

    GlobalStore::Instance->ExtraBonusWaitingTime = 300;
    for (float fps : {60.0f, 30.0f}) {
        GlobalStore::Instance->ExtraBonusWaitingTime = 0;
        GlobalStore::Instance->ResetExtraBonusTimer();
        // Put back after the reset: this spin is still free, but the countdown it starts runs from
        // 300.
        GlobalStore::Instance->ExtraBonusWaitingTime = 300;
        replies = {R"({"ret":0,"idx":3,"award":200,"coin":1200})"};
        TapNamed("spin");
        EXPECT_NE(wheel.State(), ExtraBonusSpin::NONE);
        TapNamed("spin");  // Ignored while it turns.
        RunWheel(wheel, fps);
        Seconds(3);
        // Slot 3 lies 135 degrees clockwise; the pointer rests within one frame's travel of it.
        const float rest = std::fmod(wheel.Angle() + 135 + 720, 360.0f);
        // The allowance is about 16.7 degrees at 60 fps and 33.3 at 30.
        EXPECT_LT(std::min(rest, 360 - rest), 1000 / fps) << fps;
        EXPECT_EQ(GlobalStore::Instance->Coin(), 1200) << fps;
        // The margin below 300 allows for the seconds stepped since the restart.
        EXPECT_GE(GlobalStore::Instance->ExtraBonusTimer(), 296) << "a free spin restarts the countdown";
        EXPECT_EQ(wheel.State(), ExtraBonusSpin::NONE);
    }
    const std::vector<std::string> asked = Sent();
    // One request for each frame rate: the second tap on the turning wheel sent none.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "v2/award/extra_bonus 7"), 2);
    // The entry button, hidden while the wheel was open, has to return once it is closed.
    wheel.Node().SetActive(false);
    Step();
    EXPECT_TRUE(Named("wheel-entry").ActiveInHierarchy());
}

TEST_F(BonusTest, AnAdSpinWinsTheAdFreePeriodAndAnUnreadableSlotGivesTheButtonsBack) {
    // Starts the full 300 seconds, so no free spin is due and the button asks for an ad.
    GlobalStore::Instance->ResetExtraBonusTimer();
    SceneNode& root = Scenes::LoadTemplate("bonus-wheel", nullptr);
    Step(2);
    TapNamed("wheel-entry");
    ExtraBonusSpin& wheel = *root.Find("wheel")->Get<ExtraBonusSpin>();
    EXPECT_EQ(TextOf("spin/face/label"), "Watch ad to spin");

    // Valid slots run from 0 to 7, so 9 cannot be shown although ret is 0. The wheel must end idle
    // with its close button usable.
    replies = {R"({"ret":0,"idx":9,"award":100,"coin":600})"};
    TapNamed("spin");
    WatchAd();
    EXPECT_TRUE(NewestBox().ends_with("CODE: -1"));
    EXPECT_EQ(wheel.State(), ExtraBonusSpin::NONE);
    EXPECT_TRUE(root.Find("wheel/close")->Get<Button>()->Interactable());
    for (MsgBox* box : Scenes::FindAll<MsgBox>()) box->OnClickClose();
    Seconds(1);

    // Slot 2 with an award of -1 grants time instead of coins: 3600 seconds, shown as 01:00:00 or
    // up to ten seconds less by the time the label is read.
    replies = {R"({"ret":0,"idx":2,"award":-1,"seconds":3600})"};
    TapNamed("spin");
    WatchAd();
    RunWheel(wheel, 60);
    Seconds(1.2f);
    EXPECT_TRUE(Named("slot-2/glow").ActiveInHierarchy()) << "the ad-free slot stays lit";
    // The period runs on the device's clock, which in an unattended run goes with the stepped frames.
    const std::string left = TextOf("ad-free-label/time");
    EXPECT_TRUE(left == "01:00:00" || left.starts_with("00:59:5")) << left;
    EXPECT_LT(GlobalStore::Instance->ExtraBonusTimer(), 299) << "an ad spin leaves the countdown running";
    EXPECT_GT(GlobalStore::Instance->ExtraBonusTimer(), 280) << "less only the seconds that the videos took";
}

}  // namespace
