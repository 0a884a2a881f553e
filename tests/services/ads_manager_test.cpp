// The ads manager over the desktop's placeholder ads, whose events come from another thread.
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "core/global_store.h"
#include "platform/phone/ads.h"
#include "platform/phone/stand_ins.h"
#include "services/online_fixture.h"

namespace {

class AdsManagerTest : public OnlineTest {
protected:
    AdsManagerTest() : OnlineTest(R"("AdsFill": "all", )") {}

    AdsManager& ads() { return *AdsManager::Instance; }

    void Ready() {
        ads().Initialize("77");
        // Readiness is announced from another thread, so frames are stepped until it arrives, 120
        // at most.
        for (int i = 0; i < 120 && !ads().SdkReady(); ++i) Step();
        ASSERT_TRUE(ads().SdkReady());
    }
};

TEST_F(AdsManagerTest, RewardBeforeTheServiceIsReadyTellsFalseAtOnceAndAsksThePlayerToWait) {
    std::vector<bool> told;
    // Without Ready() the callback runs before the call returns, so no frame is stepped before the
    // check.
    EXPECT_FALSE(ads().ShowRewardAd([&](bool complete) { told.push_back(complete); }));
    EXPECT_EQ(told, std::vector<bool>{false});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(BoxText(*Boxes()[0]), "Please wait for the ad to load.");
}

TEST_F(AdsManagerTest, WatchedVideoIsTrueOnceAndOneClosedEarlyIsFalseEvenAfterASecondLogin) {
    Ready();
    ads().Initialize("77");  // Every login initialises again; the handlers are not taken up twice.
    Step(30);
    for (const auto& [outcome, expected] :
         {std::pair{StandIns::AdOutcome::Complete, true}, std::pair{StandIns::AdOutcome::Skip, false}}) {
        StandIns::SetAdOutcome(outcome);
        // Showing a video uses it up, so the second round has to wait for the next one.
        for (int i = 0; i < 300 && !Ads::IsRewardedVideoAvailable(); ++i) Step();
        std::vector<bool> told;
        ASSERT_TRUE(ads().ShowRewardAd([&](bool complete) { told.push_back(complete); }));
        StepSeconds(4);
        // Comparing the whole list also catches a second call, which doubled handlers would cause.
        EXPECT_EQ(told, std::vector<bool>{expected});
    }
}

TEST_F(AdsManagerTest, InterstitialInAnAdFreePeriodIsSkippedAtOnce) {
    Ready();
    GlobalStore::Instance->tempRemoveAds = true;
    int told = 0;
    // The callback still has to come, since whoever asked for the ad goes on from there.
    ads().ShowInterstitialAd([&] { ++told; });
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Ads::Placeholder::FullScreen());
}

TEST_F(AdsManagerTest, PlayerWithoutBannersGetsALoadButNeverASeenBanner) {
    Ready();
    GlobalStore::Instance->HideBannerAds = true;
    ads().LoadBannerAds();
    ads().ShowBannerAd();
    StepSeconds(1);
    // The flag holds back the showing, not the loading.
    EXPECT_EQ(ads().BannerState(), AdsManager::BLS_LOADED);
    EXPECT_FALSE(Ads::Placeholder::IsBannerShowing());

    GlobalStore::Instance->HideBannerAds = false;
    // No new load is needed: once the flag is cleared, the banner loaded before appears.
    ads().ShowBannerAd();
    StepSeconds(0.5f);
    EXPECT_TRUE(Ads::Placeholder::IsBannerShowing());
    ads().DestroyBannerAds();
    // The state falls back within the call, without a frame in between.
    EXPECT_EQ(ads().BannerState(), AdsManager::BLS_NONE);
}

}  // namespace
