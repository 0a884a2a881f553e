// How often an interstitial comes before a game, over the desktop's placeholder ads.
#include "screens/road/game_pacing.h"

#include <gtest/gtest.h>

#include "platform/phone/ads.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"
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

}  // namespace
