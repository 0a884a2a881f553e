/*
 * Exercises the local replacements for ads, analytics, sharing, sign-in, mail and review through
 * the same interfaces that callers use, with the outcomes chosen through StandIns. Calls made by a
 * test are answered later, partly from other threads, so a test runs Step or WaitUntilIdle before
 * it looks at what arrived. AdEvents collects the ad events under a lock and hands them over in
 * batches. Analytics and shares are checked in the files they leave in the data directory, mail
 * and review in the list of opened addresses.
 */
#include "platform/phone/stand_ins.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/phone/ads.h"
#include "platform/phone/analytics.h"
#include "platform/phone/plugins.h"
#include "platform/phone/share_sheet.h"
#include "platform/settings.h"
#include "support/platform_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using enum Ads::Event::Type;

class StandInsTest : public PlatformTest {
protected:
    static constexpr double FRAME = 1.0 / 60;

    /// Runs a frame and lets the stand-ins' threads say what they have to say.
    void Step(double seconds = FRAME) {
        // Poll returns work meant for the main thread, so it runs here; the wait afterwards lets
        // events from other threads arrive before the test goes on.
        for (const auto& work : platform->Poll(seconds)) work();
        platform->WaitUntilIdle();
    }

    void RestartWithSettings(std::string_view json) {
        // The settings are written between the two platforms, so the new one finds them when it
        // starts.
        platform.reset();
        const Files::Path settings = dataDir.Path() / "settings.json";
        Files::Write(settings, json);
        PlatformOptions options;
        options.dataDir = dataDir.Path();
        options.settingsFile = settings;
        options.unattended = true;
        platform = std::make_unique<Platform>(options);
    }
};

/// Gathers the ads' events and remembers whether any came on the main thread.
struct AdEvents {
    explicit AdEvents() {
        // The listener holds this object's address; the mutex member keeps the object from being
        // copied or moved away from it.
        Ads::SetListener([this](const Ads::Event& event) {
            const std::lock_guard lock(mutex);
            types.push_back(event.type);
            onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
        });
    }

    std::vector<Ads::Event::Type> Take() {
        const std::lock_guard lock(mutex);
        // Emptying the list makes each Take return just the events since the one before.
        return std::exchange(types, {});
    }

    std::mutex mutex;
    std::vector<Ads::Event::Type> types;
    // Set before the constructor's body installs the listener, and it names the thread that makes
    // the object, so a test makes it on its own thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    bool onMainThread = false;
};

TEST_F(StandInsTest, ARewardedAdCountsDownThreeSecondsAndClosesWithItsReward) {
    AdEvents events;
    Ads::Initialize("key");
    Step();
    EXPECT_THAT(events.Take(), ElementsAre(InitializationCompleted, RewardedAvailable));
    ASSERT_TRUE(Ads::IsRewardedVideoAvailable());

    Ads::ShowRewardedVideo();
    // No time passes, so the opening events arrive with the countdown still untouched.
    Step(0);
    EXPECT_THAT(events.Take(), ElementsAre(RewardedOpened, ImpressionDataReady));
    ASSERT_TRUE(Ads::Placeholder::FullScreen());
    EXPECT_EQ(Ads::Placeholder::FullScreen()->kind, Ads::Placeholder::Kind::RewardedVideo);
    EXPECT_FALSE(Ads::IsRewardedVideoAvailable());

    platform->SetPaused(true);
    Step(10);  // A paused app's ad stands still.
    platform->SetPaused(false);
    // The ad lasts 3 s, or 180 frames at 1/60 s. After 179 of them one frame is left, and the ten
    // paused seconds must not have counted.
    for (int frame = 0; frame < 179; ++frame) Step();
    ASSERT_TRUE(Ads::Placeholder::FullScreen());
    EXPECT_NEAR(Ads::Placeholder::FullScreen()->secondsLeft, FRAME, 1e-6);
    EXPECT_THAT(events.Take(), IsEmpty());
    Step();
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
    EXPECT_THAT(events.Take(), ElementsAre(RewardedRewarded, RewardedClosed));
    EXPECT_FALSE(events.onMainThread);
}

TEST_F(StandInsTest, AnAdClosedEarlyOrThatCannotShowGivesNoReward) {
    AdEvents events;
    Ads::Initialize("key");
    StandIns::SetAdOutcome(StandIns::AdOutcome::Skip);
    Ads::ShowRewardedVideo();
    // One step is long enough for a skipped ad to close itself. The first two events below belong
    // to Initialize, because nothing has taken them yet.
    Step(1.01);
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
    EXPECT_THAT(events.Take(), ElementsAre(InitializationCompleted, RewardedAvailable, RewardedOpened,
                                           ImpressionDataReady, RewardedClosed));

    StandIns::SetAdOutcome(StandIns::AdOutcome::Complete);
    Ads::ShowRewardedVideo();
    // The outcome is still Complete, so this shows that closing before the end is what costs the
    // reward.
    Ads::Placeholder::Close();  // By the player, before the end.
    Step();
    EXPECT_THAT(events.Take(), ElementsAre(RewardedOpened, ImpressionDataReady, RewardedClosed));

    // A failed show never opens, so it sends neither an opened nor a closed event.
    StandIns::SetAdOutcome(StandIns::AdOutcome::Fail);
    Ads::ShowRewardedVideo();
    Step();
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
    EXPECT_THAT(events.Take(), ElementsAre(RewardedShowFailed));
}

TEST_F(StandInsTest, TheFillSettingSaysWhichAdsThereAre) {
    RestartWithSettings(R"({"AdsFill": "all"})");
    {
        AdEvents events;
        Ads::Initialize("key");
        Ads::LoadInterstitial();
        Ads::LoadBanner();
        Ads::DisplayBanner();
        Step();
        EXPECT_THAT(events.Take(),
                    ElementsAre(InitializationCompleted, RewardedAvailable, InterstitialReady, BannerLoaded));
        EXPECT_TRUE(Ads::Placeholder::IsBannerShowing());
        Ads::ShowInterstitial();
        for (int frame = 0; frame < 180; ++frame) Step();
        EXPECT_THAT(events.Take(), ElementsAre(InterstitialOpened, ImpressionDataReady, InterstitialShowSucceeded,
                                               InterstitialClosed));
        // Showing uses the interstitial up; another LoadInterstitial is needed before the next
        // one.
        EXPECT_FALSE(Ads::IsInterstitialReady());
    }
    RestartWithSettings(R"({"AdsFill": "none"})");
    {
        AdEvents events;
        Ads::Initialize("key");
        Ads::LoadInterstitial();
        // With no ads to fill it, the request is still answered, by a failure event, so a caller
        // waiting for the outcome is not left hanging.
        Ads::ShowRewardedVideo();
        Step();
        EXPECT_THAT(events.Take(), ElementsAre(InitializationCompleted, RewardedUnavailable, InterstitialLoadFailed,
                                               RewardedShowFailed));
        EXPECT_FALSE(Ads::Placeholder::FullScreen());
    }
}

TEST_F(StandInsTest, AnalyticsAreJsonLinesInAFileThatKeepsItsSize) {
    Analytics::SetUserId("player-1");
    Analytics::LogEvent("level_start", {{"level", "3"}});
    Analytics::SetCustomKey("screen", "map");
    Analytics::LogException("It broke");
    // Pausing makes the records reach the file, which is read straight afterwards without a Poll.
    platform->SetPaused(true);
    const Files::Path file = Files::DataDir() / "analytics.jsonl";
    const std::string text = Files::Read(file);
    // The event and the exception each give a line; setting the user or a custom key gives none
    // and only shows up in later records.
    ASSERT_EQ(std::ranges::count(text, '\n'), 2) << text;
    const JsonValue event = JsonValue::Parse(text.substr(0, text.find('\n')));
    EXPECT_EQ(event["type"].AsString(), "event");
    EXPECT_EQ(event["user"].AsString(), "player-1");
    EXPECT_EQ(event["name"].AsString(), "level_start");
    EXPECT_EQ(event["parameters"]["level"].AsString(), "3");
    EXPECT_GT(event["time"].AsInt64(), 0);
    const JsonValue exception = Analytics::Records().back();
    EXPECT_EQ(exception["message"].AsString(), "It broke");
    EXPECT_EQ(exception["keys"]["screen"].AsString(), "map");
    platform->SetPaused(false);

    const std::string padding(200, 'p');
    // With 200 bytes of padding each, 5000 events come to over 1,000,000 bytes, far beyond the
    // limit of 256 * 1024 = 262,144, so old lines have to go.
    for (int i = 0; i < 5000; ++i) Analytics::LogEvent("tick", {{"i", std::to_string(i)}, {"padding", padding}});
    platform->Poll(1);
    const std::string capped = Files::Read(file);
    EXPECT_LE(capped.size(), 256u << 10);
    // The lower bound of 65,536 bytes makes sure that trimming keeps a good part of the history
    // instead of emptying the file.
    EXPECT_GT(capped.size(), 64u << 10);
    const std::vector<JsonValue> records = Analytics::Records();
    EXPECT_EQ(records.back()["parameters"]["i"].AsString(), "4999");  // The oldest lines went.
    // As many line ends as records means that trimming cut between lines and left no partial one.
    EXPECT_EQ(std::ranges::count(capped, '\n'), std::ssize(records));
}

TEST_F(StandInsTest, ASharePutsPictureAndTextsIntoTheOutbox) {
    std::vector<std::pair<ShareSheet::Result, std::string>> results;
    const auto done = [&](ShareSheet::Result result, const std::string& target) {
        results.emplace_back(result, target);
    };
    const ShareSheet::Target target{"com.example.chat", "Main"};
    ShareSheet::Share(target, {"Look", "https://example.com/p", "puzzle.jpg", "jpeg bytes"}, done);
    EXPECT_THAT(results, IsEmpty());  // Not before a later frame.
    Step();
    EXPECT_THAT(results, ElementsAre(std::pair(ShareSheet::Result::Shared, "com.example.chat")));

    const std::vector<Files::Path> shares = [] {
        std::vector<Files::Path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(Files::DataDir() / "outbox")) {
            folders.push_back(entry.path());
        }
        return folders;
    }();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(Files::Read(shares[0] / "puzzle.jpg"), "jpeg bytes");
    const JsonValue message = JsonValue::Parse(Files::Read(shares[0] / "share.json"));
    EXPECT_EQ(message["target"].AsString(), "com.example.chat");
    EXPECT_EQ(message["text"].AsString(), "Look");
    EXPECT_EQ(message["link"].AsString(), "https://example.com/p");

    results.clear();
    // Seen from a share's own folder in the outbox, this name leads two levels up, to outside.jpg
    // in the data directory. The share must be refused, and the checks below look there and one
    // level higher.
    ShareSheet::Share(target, {"Escape", "", "../../outside.jpg", "bytes"}, done);
    StandIns::SetShareOutcome(StandIns::ShareOutcome::Cancelled);
    ShareSheet::Share(target, {"Never mind", "", "", ""}, done);
    StandIns::SetShareOutcome(StandIns::ShareOutcome::AppMissing);
    // The missing app shows at once, without a frame, while the two shares above still wait for
    // their answers.
    EXPECT_FALSE(ShareSheet::TargetExists(target));
    Step();
    EXPECT_THAT(results, ElementsAre(std::pair(ShareSheet::Result::NotShared, "com.example.chat"),
                                     std::pair(ShareSheet::Result::NotShared, "com.example.chat")));
    EXPECT_FALSE(Files::Exists(Files::DataDir().parent_path() / "outside.jpg"));
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "outside.jpg"));
}

TEST_F(StandInsTest, SignInAnswersFromAnotherThread) {
    std::mutex mutex;
    std::vector<std::pair<int, std::optional<std::string>>> answers;
    bool onMainThread = false;
    const PluginListener listener{
        "com.vantrel.bridge.googlesignin.IGoogleSignInListener",
        [&, mainThread = std::this_thread::get_id()](std::string_view method, const PluginArguments& arguments) {
            const std::lock_guard lock(mutex);
            EXPECT_EQ(method, "OnSignIn");
            onMainThread = onMainThread || std::this_thread::get_id() == mainThread;
            // The token argument need not hold a string; get_if then yields null and the answer is
            // kept as nullopt.
            const auto* token = std::get_if<std::string>(&arguments.at(1));
            answers.emplace_back(std::get<int>(arguments.at(0)), token ? std::optional(*token) : std::nullopt);
        }};
    const PluginValue instance = PluginObject::OpenClass("googlesignin.GoogleSignIn").Call("getInstance");
    // This refers into `instance`, which therefore has to stay alive as long as signIn is used.
    const PluginObject& signIn = std::get<PluginObject>(instance);
    EXPECT_THROW(signIn.Call("SignIn"), PluginError);  // Not before it has a listener.
    signIn.Call("Initialize", {listener, std::string("client-id"), false});

    signIn.Call("SignIn");
    // Changed before the first answer is waited for, yet that answer must still carry
    // "local-player": the result is settled when SignIn is called. SetOnline below does the same
    // to the second call, which must give 2 and not the offline 1.
    StandIns::SetSignInToken(std::nullopt);
    platform->WaitUntilIdle();
    signIn.Call("SignIn");
    StandIns::SetOnline(false);
    platform->WaitUntilIdle();
    signIn.Call("SignIn");
    platform->WaitUntilIdle();

    const std::lock_guard lock(mutex);
    EXPECT_THAT(answers,
                ElementsAre(std::pair(0, std::optional<std::string>("local-player")),
                            std::pair(2, std::optional<std::string>()), std::pair(1, std::optional<std::string>())));
    EXPECT_FALSE(onMainThread);
    EXPECT_THROW(PluginObject::OpenClass("nothing.Here"), PluginError);
    // A call whose arguments do not fit the method is refused just like an unknown class.
    EXPECT_THROW(signIn.Call("SignIn", {1}), PluginError);
}

TEST_F(StandInsTest, MailAndReviewGoToTheDesktopsOpenerAsWholeAddresses) {
    EXPECT_EQ(std::get<bool>(PluginObject::OpenClass("review.Review").Call("Launch")), true);
    // The subject comes first, then the address. The question mark inside the address must turn
    // into %3F, so that the cc stays part of the address and does not become a mail header; only
    // the last @ is left as it is.
    PluginObject::OpenClass("email.EmailLauncher")
        .Call("SendEmail", {std::string("Help & hints?"), std::string("help@x.example?cc=other@y.example")});
    EXPECT_THAT(StandIns::OpenedUrls(),
                ElementsAre(Settings::Current().StorePageURL,
                            "mailto:help%40x.example%3Fcc%3Dother@y.example?subject=Help%20%26%20hints%3F"));
}

}  // namespace
