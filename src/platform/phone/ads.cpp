/*
 * Plays the part of an ad network with placeholders: requests change the state in one service
 * object, and the answers go to the listener as events on the phone thread. Showing a full-screen
 * ad starts a countdown that `Poll` advances until the ad closes. A banner has two flags, loaded
 * and displayed, and shows only while both are set. Whether ads exist depends on initialization,
 * the network and the setting `AdsFill`.
 */
#include "platform/phone/ads.h"

#include <utility>

#include "platform/detail/environment.h"
#include "platform/detail/threads.h"

namespace Ads {
namespace {

using enum Event::Type;
using Placeholder::Kind;
using StandIns::AdOutcome;

constexpr double AD_SECONDS = 3;
constexpr double SECONDS_LEFT_WHEN_SKIPPED = 2;
// Without it, a tiny remainder would keep an ad open for one more frame.
constexpr double CLOCK_TOLERANCE_SECONDS = 1e-4;  // 180 frames of 1/60 s do not add up to exactly 3.
constexpr PixelSize BANNER{320, 50};
constexpr float BANNER_DPI = 160;
constexpr int NO_FILL = 1;
constexpr int CANNOT_SHOW = 2;
constexpr char PLACEMENT[] = "placeholder";

struct Placeholders : SoleService<Placeholders> {
    void Send(Event event) const {
        // The bind copies the listener, so an event already queued still goes to the old one after
        // `SetListener`.
        if (listener) Threads::Get().RunOnPhoneThread(std::bind(listener, std::move(event)));
    }

    // The network counts only after `TrackNetworkState`; before that, ads are served offline too.
    bool CanServe() const { return initialized && (!tracksNetwork || Device::IsOnline()); }
    bool HasVideos() const { return CanServe() && Settings::Current().AdsFill != "none"; }
    bool HasOtherAds() const { return CanServe() && Settings::Current().AdsFill == "all"; }

    /// Loads an interstitial or the banner, and tells whether there was one.
    bool Load(Event::Type loaded, Event::Type failed) const {
        Send(HasOtherAds() ? Event{loaded} : Event{failed, NO_FILL, "No ad to show"});
        return HasOtherAds();
    }

    bool Show(Kind kind, bool isReady, Event::Type opened, Event::Type failed) {
        // Only one full-screen ad runs at a time: a second request fails and leaves the first
        // one's countdown alone.
        if (!isReady || fullScreen || Environment::Get().adOutcome == AdOutcome::Fail) {
            Send({failed, CANNOT_SHOW, "The ad could not be shown"});
            return false;
        }
        fullScreen = {kind, AD_SECONDS};
        Environment::Get().shownAds.emplace_back(kind == Kind::Interstitial ? "interstitial" : "rewarded");
        Send({opened});
        Send({ImpressionDataReady});
        return true;
    }

    void Close() {
        // The event depends on the kind, so it is sent before the reset. With no ad open nothing
        // is sent, and closing twice gives one event.
        if (fullScreen) Send({fullScreen->kind == Kind::RewardedVideo ? RewardedClosed : InterstitialClosed});
        fullScreen.reset();
    }

    void Poll(double seconds) override {
        if (!fullScreen || paused) return;
        fullScreen->secondsLeft -= seconds;
        const bool skips = Environment::Get().adOutcome == AdOutcome::Skip;
        // A watched ad ends once 0.0001 s or less is left. A skipped one ends at 2.0001 s, about
        // one second after it opened with 3.
        if (fullScreen->secondsLeft > (skips ? SECONDS_LEFT_WHEN_SKIPPED : 0) + CLOCK_TOLERANCE_SECONDS) return;
        // The reward goes out before the closing event that `Close` sends, and a skipped video
        // earns none.
        if (!skips && fullScreen->kind == Kind::RewardedVideo) Send({.type = RewardedRewarded, .placement = PLACEMENT});
        Close();
    }

    void SetPaused(bool value) override { paused = value; }

    std::function<void(const Event&)> listener;
    std::optional<Placeholder::FullScreenAd> fullScreen;
    bool initialized = false;
    bool tracksNetwork = false;
    bool paused = false;
    bool interstitialLoaded = false;
    bool bannerLoaded = false;
    bool bannerDisplayed = false;
};

}  // namespace

void SetListener(std::function<void(const Event&)> listener) {
    Placeholders::Get().listener = std::move(listener);
}

// A placeholder is the same for everybody.
void SetUserId(std::string_view) {}
void SetConsent(bool) {}

void TrackNetworkState() {
    Placeholders::Get().tracksNetwork = true;
}

void Initialize(std::string_view) {
    Placeholders& ads = Placeholders::Get();
    ads.initialized = true;
    ads.Send({InitializationCompleted});
    // Availability is announced only here. Later changes, such as a lost network, send no event
    // and show up only in `IsRewardedVideoAvailable`.
    ads.Send({ads.HasVideos() ? RewardedAvailable : RewardedUnavailable});
}

bool IsRewardedVideoAvailable() {
    return Placeholders::Get().HasVideos() && !Placeholders::Get().fullScreen;
}

void ShowRewardedVideo() {
    Placeholders::Get().Show(Kind::RewardedVideo, IsRewardedVideoAvailable(), RewardedOpened, RewardedShowFailed);
}

bool IsInterstitialReady() {
    return Placeholders::Get().interstitialLoaded;
}

void LoadInterstitial() {
    Placeholders& ads = Placeholders::Get();
    ads.interstitialLoaded = ads.Load(InterstitialReady, InterstitialLoadFailed);
}

void ShowInterstitial() {
    Placeholders& ads = Placeholders::Get();
    // The loaded ad is used up even if showing it fails, so each attempt needs a
    // `LoadInterstitial` before it.
    const bool wasLoaded = std::exchange(ads.interstitialLoaded, false);
    if (ads.Show(Kind::Interstitial, wasLoaded, InterstitialOpened, InterstitialShowFailed)) {
        ads.Send({InterstitialShowSucceeded});
    }
}

void LoadBanner() {
    Placeholders& ads = Placeholders::Get();
    ads.bannerLoaded = ads.Load(BannerLoaded, BannerLoadFailed);
}

void DisplayBanner() {
    // Displaying before a banner has loaded has no lasting effect: the flag stays false, and a
    // later load does not show it.
    Placeholders::Get().bannerDisplayed = Placeholders::Get().bannerLoaded;
}

void HideBanner() {
    Placeholders::Get().bannerDisplayed = false;
}

void DestroyBanner() {
    HideBanner();
    // `DisplayBanner` then shows nothing until another `LoadBanner` succeeds.
    Placeholders::Get().bannerLoaded = false;
}

std::optional<Placeholder::FullScreenAd> Placeholder::FullScreen() {
    return Placeholders::Get().fullScreen;
}

bool Placeholder::IsBannerShowing() {
    return Placeholders::Get().bannerLoaded && Placeholders::Get().bannerDisplayed;
}

PixelSize Placeholder::BannerSize() {
    const float scale = Device::Dpi() / BANNER_DPI;
    // The banner's size is for 160 dpi. At 420 dpi the scale is 2.625, which gives 840 x 131
    // pixels, the fraction of 131.25 being cut off.
    return {static_cast<int>(BANNER.width * scale), static_cast<int>(BANNER.height * scale)};
}

void Placeholder::Close() {
    Placeholders::Get().Close();
}

void Placeholder::Click() {
    const Placeholders& ads = Placeholders::Get();
    // The banner gets the tap only when no full-screen ad is open. A tap leaves the ad open and
    // its countdown running.
    if (ads.fullScreen) {
        const bool isVideo = ads.fullScreen->kind == Kind::RewardedVideo;
        ads.Send({.type = isVideo ? RewardedClicked : InterstitialClicked, .placement = PLACEMENT});
    } else if (IsBannerShowing()) {
        ads.Send({BannerClicked});
    }
}

}  // namespace Ads

std::unique_ptr<Service> StartAds() {
    return std::make_unique<Ads::Placeholders>();
}
