// How often an interstitial comes before a game, over the desktop's placeholder ads.
#include "screens/road/game_pacing.h"

#include <gtest/gtest.h>

#include "content/config_picture.h"
#include "platform/phone/ads.h"
#include "platform/phone/stand_ins.h"
#include "platform/prefs_store.h"
#include "screens/road/enter_game.h"
#include "services/ads_manager.h"
#include "services/log_event_service.h"
#include "services/online_fixture.h"

namespace {

class GamePacingTest : public OnlineTest {
protected:
    GamePacingTest() : OnlineTest(R"("AdsFill": "all", )") {}

    void InterstitialReady() {
        AdsManager::Instance->Initialize("77");
        for (int i = 0; i < 600 && !Ads::IsInterstitialReady(); ++i) Step();
        ASSERT_TRUE(Ads::IsInterstitialReady());
    }
};

// No frame runs between the entries, so the scene that each asks for never loads; only the ad is looked at. The
// placeholder shows one ad at a time, so the one entry that shows it comes last.
TEST_F(GamePacingTest, TheThirdGameOnADeviceComesAfterAnInterstitialUnlessAdsAreOffForIt) {
    struct Case {
        int entered;
        bool adFree;
        bool ad;
    };
    InterstitialReady();
    for (const Case& game : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{9, true, false},
                             Case{2, false, true}}) {
        PrefsStore::SetInt(Road::GAME_COUNT_KEY, game.entered);
        Store().tempRemoveAds = game.adFree;
        Road::PaceGame("Loading");
        EXPECT_EQ(PrefsStore::GetInt(Road::GAME_COUNT_KEY, 0), game.entered + 1);
        EXPECT_EQ(Ads::Placeholder::FullScreen().has_value(), game.ad) << game.entered << " " << game.adFree;
    }
}

TEST_F(GamePacingTest, EnteringAJigsawGameGoesIntoTheOwnEventLogAndLocksSmallBoards) {
    // Offline, the log keeps its events, so that they can be counted.
    StandIns::SetOnline(false);
    LogEventService::Instance->Init(true, {"http://127.0.0.1:9/"}, 1024, 0.3f);
    auto picture = std::make_shared<ConfigPicture>();
    picture->packId = "12";
    picture->photoId = "3";
    for (const int width : {6, 7}) {
        const std::size_t before = LogEventService::Instance->QueuedEvents();
        Road::EnterGame(width, width, 2, nullptr, nullptr, picture, "");
        EXPECT_EQ(LogEventService::Instance->QueuedEvents(), before + 1);
        EXPECT_EQ(Store().LockScreen, width < 7);
    }
}

}  // namespace
