#pragma once

#include <functional>

#include "engine/scene/singleton.h"
#include "platform/phone/ads.h"

/// The ads for the whole game: rewarded videos and interstitials with their outcome, one banner at the bottom of the
/// game scenes, load retries with growing waits, and the music paused while a full-screen ad plays.
class AdsManager : public Singleton<AdsManager> {
public:
    /// Told once per request; true only when the video earned its reward or was clicked.
    using OnRewardedAdWatchFinished = std::function<void(bool complete)>;
    /// Told once per request, when the ad is over or was skipped.
    using OnInterstitialAdOpened = std::function<void()>;

    enum BANNER_LOAD_STATE { BLS_NONE, BLS_LOADING, BLS_LOADED };

    static constexpr int tagInterstitialLoad = 1000;
    static constexpr int tagBannerLoad = 1001;
    static constexpr int MAX_DOUBLED_DELAY = 15;  ///< Seconds; a wait above this is not doubled again.

    void Initialize(const std::string& userId);
    bool ShowRewardAd(OnRewardedAdWatchFinished callback);
    void ShowInterstitialAd(OnInterstitialAdOpened callback);
    void LoadBannerAds();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAds();

    bool SdkReady() const { return sdkReady; }
    BANNER_LOAD_STATE BannerState() const { return bannerLoadState; }

private:
    void OnBecomeInstance() override;
    void OnDestroy() override;

    void onEvent(const Ads::Event& event);
    void onInitialized();
    void retryLoad(int tag, int& delay, std::function<void()> retry);
    void tellInterstitial();

    bool sdkReady = false;
    bool handlersRegistered = false;
    OnRewardedAdWatchFinished callbackRewardAdsWatchFinished;
    bool rewardVideoComplete = false;
    OnInterstitialAdOpened callbackInterstitialOpened;
    bool showBanner = false;
    BANNER_LOAD_STATE bannerLoadState = BLS_NONE;
    int interstitialLoadDelay = 4;
    int bannerLoadDelay = 4;
};
