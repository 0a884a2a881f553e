#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"

/// The ads service: one banner, interstitials and rewarded videos. Call it on the main thread; its events arrive on
/// another one. On the desktop the ads are placeholders, and the setting `AdsFill` says which kinds there are.
namespace Ads {

struct Event {
    enum class Type {
        InitializationCompleted,
        ImpressionDataReady,
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialOpened,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialClosed,
        RewardedAvailable,
        RewardedUnavailable,
        RewardedOpened,
        RewardedShowFailed,
        RewardedRewarded,
        RewardedClicked,
        RewardedClosed,
        BannerLoaded,
        BannerLoadFailed,
        BannerClicked,
        BannerScreenPresented,
        BannerScreenDismissed,
        BannerLeftApplication,
    };

    Type type = Type::InitializationCompleted;
    int code = 0;             ///< Of a failure.
    std::string description;  ///< Of a failure.
    std::string placement;    ///< Of a reward or a click on a video.
};

/// Gets every later event, in order and off the main thread. Replaces the listener before it.
void SetListener(std::function<void(const Event&)> listener);

void SetUserId(std::string_view userId);
void SetConsent(bool consent);

/// From now on there are no ads while the device is offline.
void TrackNetworkState();

/// For all three kinds of ad. Nothing loads before this.
void Initialize(std::string_view appKey);

bool IsRewardedVideoAvailable();
void ShowRewardedVideo();

bool IsInterstitialReady();
void LoadInterstitial();
void ShowInterstitial();

/// The standard banner, at the bottom of the screen. A loaded one shows after `DisplayBanner`.
void LoadBanner();
void DisplayBanner();
void HideBanner();
void DestroyBanner();

/// The placeholders draw nothing themselves: an overlay of the game shows what these say.
namespace Placeholder {

enum class Kind { Interstitial, RewardedVideo };

struct FullScreenAd {
    Kind kind = Kind::Interstitial;
    double secondsLeft = 0;
};

std::optional<FullScreenAd> FullScreen();
bool IsBannerShowing();

/// In screen pixels.
PixelSize BannerSize();

/// The player closes the full-screen ad before its end, and so earns no reward.
void Close();

/// The player taps the full-screen ad or, when there is none, the banner.
void Click();

}  // namespace Placeholder

}  // namespace Ads
