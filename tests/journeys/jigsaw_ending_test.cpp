// The end of a solved picture, by touch against the local back end: the interstitial and then the reward panel, the
// panel at once while ads are off, only the time and Continue offline; the picture saved to the gallery and shared.

#include <optional>
#include <set>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "jigsaw/ui_game.h"
#include "jigsaw_player.h"
#include "local_server.h"
#include "platform/phone/ads.h"
#include "platform/phone/stand_ins.h"
#include "screens/reward/ui_panel_reward.h"
#include "services/ads_manager.h"
#include "services/requesting_layer.h"
#include "sign_in.h"
#include "ui/msg_box.h"

namespace fs = std::filesystem;

namespace {

constexpr int PATIENCE_FRAMES = 600;
constexpr float END_ANIMATION_SECONDS = 1.6f + 1.2f;

class Ending : public JigsawJourney {
protected:
    void SetUp() override {
        server.AimGameAt(data.Path() / "data");
        Launch({540, 960}, server.SettingsFile());
        Scenes::Load("World");
        driver->Step();
        playerId = SignIn(server);
        // As the start-up documents name the game server.
        GlobalStore::Instance->API = server.BaseAddress();
        if (!GlobalStore::Instance->API.ends_with('/')) GlobalStore::Instance->API += '/';
    }

    /// Solves a 4x4 picture and steps until the presentation's animation has ended.
    void SolveAndWatch(bool offline = false) {
        Start("4x4", false, 0, offline);
        Solve();
        driver->Step(int(END_ANIMATION_SECONDS * 60));
    }

    SceneNode* Find(std::string_view path) { return Scenes::Everything().Find(path); }
    bool Shown(std::string_view path) { return Find(path) && Find(path)->ActiveInHierarchy(); }
    bool RewardShown() { return Shown("game/game-over/reward"); }
    bool Interactable(std::string_view path) { return Find(path)->Get<Button>()->Interactable(); }

    /// Steps until the condition holds, or for long enough that it never will.
    template <class Condition>
    bool StepUntil(Condition condition) {
        for (int frame = 0; frame < PATIENCE_FRAMES; ++frame) {
            if (condition()) return true;
            driver->Step();
        }
        return condition();
    }

    struct Likeness {
        double meanDifference = 0;  ///< Per channel, 0 to 255.
        double farShare = 0;        ///< Of the pixels, those far from the played picture's.
    };

    /// A 1024-pixel capture against the 512-pixel picture that was played.
    static Likeness CompareWithPlayed(const Bitmap& capture) {
        const Bitmap source = MakePictureBitmap(512);
        Likeness likeness;
        double difference = 0;
        int far = 0;
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                int pixel = 0;
                for (int channel = 0; channel < 3; ++channel) {
                    const int a = capture.pixels[(std::size_t(y) * 1024 + x) * 4 + channel];
                    const int b = source.pixels[(std::size_t(y / 2) * 512 + x / 2) * 4 + channel];
                    pixel += std::abs(a - b);
                }
                difference += pixel;
                far += pixel > 150;
            }
        }
        likeness.meanDifference = difference / (1024.0 * 1024 * 3);
        likeness.farShare = far / (1024.0 * 1024);
        return likeness;
    }

    fs::path Album() { return data.Path() / "data" / "Pictures" / "pelgrove"; }

    LocalServer server{data.Path() / "server", {{"AdsFill", "all"}}};
    std::string playerId;
};

TEST_F(Ending, OnlineAnInterstitialPlaysAndThenTheRewardPanelOpens) {
    AdsManager::Instance->Initialize(playerId);
    ASSERT_TRUE(StepUntil([] { return AdsManager::Instance->SdkReady() && Ads::IsInterstitialReady(); }));
    SolveAndWatch();
    ASSERT_TRUE(StepUntil([] { return Ads::Placeholder::FullScreen().has_value(); }));
    EXPECT_EQ(Ads::Placeholder::FullScreen()->kind, Ads::Placeholder::Kind::Interstitial);
    EXPECT_FALSE(RewardShown());
    EXPECT_TRUE(Shown("game/game-over/card/award"));
    EXPECT_TRUE(Shown("game/game-over/card/time/label"));
    ASSERT_TRUE(StepUntil([this] { return RewardShown(); }));
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
    // 4x4 with rotation and the picture as they are earns the base award.
    EXPECT_EQ(Find("game/game-over/reward")->Get<UIPanelReward>()->AwardFinal(), 10);
    EXPECT_TRUE(Interactable("game/game-over/card/buttons/share"));
}

TEST_F(Ending, WhileAdsAreOffTheRewardPanelOpensAtOnce) {
    AdsManager::Instance->Initialize(playerId);
    ASSERT_TRUE(StepUntil([] { return AdsManager::Instance->SdkReady() && Ads::IsInterstitialReady(); }));
    GlobalStore::Instance->tempRemoveAds = true;
    Start("4x4", false);
    Solve();
    bool adSeen = false;
    for (int frame = 0; frame < int(END_ANIMATION_SECONDS * 60) + 30 && !RewardShown(); ++frame) {
        adSeen = adSeen || Ads::Placeholder::FullScreen().has_value();
        driver->Step();
    }
    EXPECT_TRUE(RewardShown());
    EXPECT_FALSE(adSeen);
    // One "Well done!" at a time: the panel's own while it shows, the presentation's once it is claimed.
    EXPECT_FALSE(Shown("game/game-over/header"));
    const int coins = GlobalStore::Instance->Coin();
    TapNode("claim");
    ASSERT_TRUE(StepUntil([this] { return !RewardShown(); }));
    EXPECT_TRUE(StepUntil([this] { return Shown("game/game-over/header"); }));
    // The award lands on the balance over the picture, the tray with its counter having gone.
    const Text& balance = *Find("game/game-over/coins/amount")->Get<Text>();
    EXPECT_TRUE(StepUntil([&] { return balance.GetText() == std::to_string(coins + 10); })) << balance.GetText();
}

TEST_F(Ending, OfflineShowsTheTimeAndContinueOnly) {
    AdsManager::Instance->Initialize(playerId);
    ASSERT_TRUE(StepUntil([] { return AdsManager::Instance->SdkReady() && Ads::IsInterstitialReady(); }));
    const int coins = GlobalStore::Instance->Coin();
    SolveAndWatch(true);
    driver->Step(300);
    EXPECT_TRUE(Shown("game/game-over/card/time/label"));
    EXPECT_TRUE(Shown("game/game-over/card/buttons/continue"));
    EXPECT_FALSE(Shown("game/game-over/card/award"));
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
    EXPECT_FALSE(Interactable("game/game-over/card/buttons/share"));
    EXPECT_EQ(GlobalStore::Instance->Coin(), coins);
    // Continue goes back to the setup screen of the pictures played offline.
    TapNode("continue");
    EXPECT_TRUE(StepUntil([] { return Scenes::CurrentName() == "LevelSelect"; }));
}

TEST_F(Ending, OnceTheAwardIsClaimedTheShareBubbleTellsWhatAShareEarnsUntilTodaysAreUsedUp) {
    // As today's login would give them: two of three shares left.
    GlobalStore& store = *GlobalStore::Instance;
    store.ShareAward = 50;
    store.ShareAwardDayLimit = 3;
    store.ShareCount = 1;
    SolveAndWatch();
    ASSERT_TRUE(StepUntil([this] { return RewardShown(); }));
    // As the driver's tree shows them: the first active node of that name and what lies below it.
    struct Seen {
        Rect rect;
        std::string text;
        bool hit = false;
    };
    const auto seen = [this](std::string_view name) -> std::optional<Seen> {
        const JsonValue tree = driver->Tree();
        for (const JsonValue& node : tree.Items()) {
            if (node["name"].AsString() != name) continue;
            const JsonValue& rect = node["rect"];
            Seen found{{float(rect[0].AsNumber()), float(rect[1].AsNumber()), float(rect[2].AsNumber()),
                        float(rect[3].AsNumber())},
                       "",
                       node["hit"].AsBool()};
            for (const JsonValue& below : tree.Items()) {
                const JsonValue* parent = below.Find("parent");
                if (parent && !parent->IsNull() && parent->AsInt() == node["id"].AsInt() && below.Find("text")) {
                    found.text += below["text"].AsString();
                }
            }
            return found;
        }
        return std::nullopt;
    };
    EXPECT_FALSE(seen("share-bubble")) << "not while the award waits";

    TapNode("claim");
    ASSERT_TRUE(StepUntil([this] { return !RewardShown(); }));
    const std::optional<Seen> bubble = seen("share-bubble");
    ASSERT_TRUE(bubble) << "the bubble shows once the panel has closed";
    EXPECT_EQ(bubble->text, "50 coins for share");
    const Rect screen{0, 0, 1080, 1920};
    EXPECT_TRUE(screen.Contains(bubble->rect.Min()) && screen.Contains(bubble->rect.Max()))
        << bubble->rect.x << " " << bubble->rect.y << " " << bubble->rect.width << " " << bubble->rect.height;
    // It stands over the share button, which a finger still reaches beneath it.
    const std::optional<Seen> share = seen("share");
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->hit);
    const Vec2 button = share->rect.Center();
    EXPECT_GT(button.x, bubble->rect.x);
    EXPECT_LT(button.x, bubble->rect.x + bubble->rect.width);
    EXPECT_GT(bubble->rect.y, button.y);
    EXPECT_LT(bubble->rect.y, share->rect.y + share->rect.height + 80);
    // A few seconds later it has faded.
    driver->Step(4 * 60);
    EXPECT_FALSE(seen("share-bubble"));

    // The next picture's award, with today's shares used up: no bubble.
    store.ShareCount = store.ShareAwardDayLimit;
    Scenes::FindAll<UIGame>().front()->showReward(10);
    ASSERT_TRUE(StepUntil([this] { return driver->CentreOf("claim").has_value(); }));
    TapNode("claim");
    ASSERT_TRUE(StepUntil([this] { return !RewardShown(); }));
    EXPECT_FALSE(seen("share-bubble"));
}

TEST_F(Ending, TheSavedPictureIsTheRenderedPictureAndIsSavedOnce) {
    SolveAndWatch();
    // A gallery that refuses the picture gives the button back for another try.
    fs::create_directories(Album().parent_path());
    Files::Write(Album(), "not a folder");
    TapNode("save");
    driver->Step(4);
    EXPECT_TRUE(Interactable("game/game-over/card/buttons/save"));
    fs::remove(Album());

    TapNode("save");
    driver->Step(4);
    const fs::path saved = Album() / "12-3-4x4.jpg";
    ASSERT_TRUE(Files::Exists(saved));
    EXPECT_FALSE(Interactable("game/game-over/card/buttons/save"));
    const Bitmap picture = DecodeImage(Files::Read(saved));
    const Likeness likeness = CompareWithPlayed(picture);
    // Upright and unchanged but for the JPEG's loss, with no outlines over it.
    EXPECT_LT(likeness.meanDifference, 16);
    EXPECT_LT(likeness.farShare, 0.001);
    // The button stays off: a second tap saves nothing more.
    fs::remove(saved);
    driver->Tap(Find("game/game-over/card/buttons/save")->WorldBounds().Center());
    driver->Step(4);
    EXPECT_FALSE(Files::Exists(saved));
}

TEST_F(Ending, ASharePostsThePictureAndEarnsCoinsUntilTheDailyLimit) {
    SolveAndWatch();
    ASSERT_TRUE(StepUntil([this] { return RewardShown(); }));
    Find("game/game-over/reward")->SetActive(false);
    const fs::path outbox = data.Path() / "data" / "outbox";
    auto shares = [&] { return fs::exists(outbox) ? std::distance(fs::directory_iterator(outbox), {}) : 0; };
    auto share = [&] {
        TapNode("share");
        driver->Step(4);
        StepUntil([] { return !RequestingLayer::Instance->SpinnerShown(); });
        // Long enough for the coins to fly to the counter, where the balance is set.
        driver->Step(240);
    };

    // Without the app, or when the player backs out, nothing is shared and nothing is asked of the server.
    for (const StandIns::ShareOutcome outcome :
         {StandIns::ShareOutcome::AppMissing, StandIns::ShareOutcome::Cancelled}) {
        StandIns::SetShareOutcome(outcome);
        share();
        EXPECT_EQ(shares(), 0);
        EXPECT_EQ(GlobalStore::Instance->ShareCount, 0);
    }

    // Each share goes out with the picture and earns coins, until the server says that today's are used up.
    StandIns::SetShareOutcome(StandIns::ShareOutcome::Shared);
    int rewarded = 0;
    for (int tries = 0; tries < 10 && Scenes::FindAll<MsgBox>().empty(); ++tries) {
        const int coins = GlobalStore::Instance->Coin();
        share();
        if (!Scenes::FindAll<MsgBox>().empty()) {
            EXPECT_EQ(GlobalStore::Instance->Coin(), coins) << "the share over the limit earns nothing";
            break;
        }
        ++rewarded;
        EXPECT_EQ(GlobalStore::Instance->ShareCount, rewarded);
        EXPECT_GT(GlobalStore::Instance->Coin(), coins);
    }
    EXPECT_GE(rewarded, 1);
    ASSERT_FALSE(Scenes::FindAll<MsgBox>().empty()) << "the limit message";
    EXPECT_EQ(shares(), rewarded + 1);
    // What went out is the whole picture as the camera rendered it, with the piece outlines drawn over it.
    const fs::path first = *fs::directory_iterator(outbox);
    const Bitmap picture = DecodeImage(Files::Read(first / "Image.png"));
    ASSERT_EQ(picture.width, 1024);
    ASSERT_EQ(picture.height, 1024);
    const Likeness likeness = CompareWithPlayed(picture);
    EXPECT_GT(likeness.farShare, 0.005);
    EXPECT_LT(likeness.farShare, 0.1);
}

TEST_F(Ending, TheShareAwardReplyIsReadWithCare) {
    SolveAndWatch();
    ASSERT_TRUE(StepUntil([this] { return RewardShown(); }));
    Find("game/game-over/reward")->SetActive(false);
    struct Reply {
        const char* text;
        int shareCount;  // After the reply; -1: as it was.
        int coins;       // After the flight; -1: as they were.
        bool limitMessage;
    };
    const Reply replies[] = {
        {"not a reply", -1, -1, false},
        {R"({"ret": -2, "award": 50, "coin": 900, "count": 1})", -1, -1, false},
        {R"({"ret": 0, "award": 50, "coin": 900})", -1, -1, false},
        {R"({"ret": 0, "award": "fifty", "coin": 900, "count": 1})", -1, -1, false},
        {R"({"ret": -30000})", -1, -1, true},
        {R"({"ret": 0, "award": 50, "coin": 900, "count": 2})", 2, 900, false},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.text);
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) box->Node().Destroy();
        driver->Step();
        GlobalStore::Instance->ShareCount = 0;
        GlobalStore::Instance->SetCoin(100);
        Game().OnShareAwardReply(reply.text);
        driver->Step(180);
        EXPECT_EQ(GlobalStore::Instance->ShareCount, reply.shareCount < 0 ? 0 : reply.shareCount);
        EXPECT_EQ(GlobalStore::Instance->Coin(), reply.coins < 0 ? 100 : reply.coins);
        EXPECT_EQ(!Scenes::FindAll<MsgBox>().empty(), reply.limitMessage);
    }
}

}  // namespace
