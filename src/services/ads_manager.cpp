/*
 * Turns the ads service's events into answers for the screens that asked for an ad. Events are
 * queued to the main thread and reach onEvent, which ignores them until initialization has
 * completed once. A full-screen ad request stores its callback, turns the music off and shows the
 * ad; the closing or failing event then takes the callback out, answers it and turns the music
 * back on. The banner instead follows two shared fields, its load state and whether it is wanted,
 * so a load and a show or hide request may come in either order.
 */
#include "services/ads_manager.h"

#include <utility>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/prefs_store.h"
#include "platform/settings.h"
#include "screens/menu_services.h"
#include "services/ads_consent.h"
#include "services/notice.h"

using Type = Ads::Event::Type;

void AdsManager::OnBecomeInstance() {
    // Events come on the ads service's threads; only the queued work, on the main thread, may touch anything.
    Ads::SetListener([handle = Bind(this, &AdsManager::onEvent)](const Ads::Event& event) {
        // The event is captured by value, since the listener's reference need not outlive the call
        // while the queued work runs later.
        MainQueue::Post([handle, event]() mutable { handle(event); });
    });
    *MenuServices::showRewardAd =
        Bind(this, [this](std::function<void(bool)> answer) { ShowRewardAd(std::move(answer)); });
}

void AdsManager::OnDestroy() {
    // If another manager has become the instance, the listener is no longer this one's to clear;
    // clearing it would cut the new one off from its events.
    if (Instance == this) Ads::SetListener({});
}

void AdsManager::Initialize(const std::string& userId) {
    Ads::SetUserId(userId);
    Log::Debug("initialising the ads service");
    Ads::Initialize(Settings::Current().AdsAppKey);
    Ads::TrackNetworkState();
    Ads::SetConsent(HasAdsNetworkConsent(PrefsStore::GetString("IABTCF_AddtlConsent")));
}

void AdsManager::onInitialized() {
    Log::Debug("the ads service is ready");
    sdkReady = true;
    // Every login initialises the service again; its handlers are taken up once.
    handlersRegistered = true;
    Ads::LoadInterstitial();
}

void AdsManager::tellInterstitial() {
    // The field is emptied before the call, so the callback may itself request another
    // interstitial without its new callback being wiped, and a second closing event finds nothing
    // to call.
    if (auto callback = std::exchange(callbackInterstitialOpened, nullptr)) callback();
}

namespace {

/// The music pauses while a full-screen ad plays.
void MusicOffForAd(bool off) {
    if (AudioManager::Instance) AudioManager::Instance->SetTempMusicOff(off);
}

}  // namespace

void AdsManager::onEvent(const Ads::Event& event) {
    if (event.type == Type::InitializationCompleted) {
        if (!handlersRegistered) onInitialized();
        return;
    }
    if (!handlersRegistered) return;
    switch (event.type) {
        case Type::ImpressionDataReady:
            Log::Debug("ad_impression");
            break;
        case Type::InterstitialLoadFailed:
            Log::Debug("interstitial load failed: {} {}", event.code, event.description);
            // The readiness check runs when the wait ends, not now: ShowInterstitialAd may have
            // started a load in the meantime that has already succeeded.
            retryLoad(tagInterstitialLoad, interstitialLoadDelay, [] {
                if (!Ads::IsInterstitialReady()) Ads::LoadInterstitial();
            });
            break;
        case Type::InterstitialShowFailed:
            Log::Debug("interstitial show failed: {} {}", event.code, event.description);
            tellInterstitial();
            MusicOffForAd(false);
            break;
        case Type::InterstitialClosed:
            Log::Debug("interstitial closed");
            Ads::LoadInterstitial();
            tellInterstitial();
            MusicOffForAd(false);
            break;
        case Type::RewardedShowFailed:
            Log::Debug("rewarded video show failed: {} {}", event.code, event.description);
            if (auto callback = std::exchange(callbackRewardAdsWatchFinished, nullptr)) {
                rewardVideoComplete = false;
                callback(false);
            }
            MusicOffForAd(false);
            break;
        case Type::RewardedRewarded:
        case Type::RewardedClicked:
            Log::Debug("rewarded video earned: {}", event.placement);
            // Only noted here; the answer waits for the close event, which hands the flag over and
            // resets it.
            rewardVideoComplete = true;
            break;
        case Type::RewardedClosed:
            Log::Debug("rewarded video closed");
            if (auto callback = std::exchange(callbackRewardAdsWatchFinished, nullptr)) {
                callback(std::exchange(rewardVideoComplete, false));
            }
            MusicOffForAd(false);
            break;
        case Type::BannerLoaded:
            Log::Debug("banner loaded");
            // Must be set before the branch below, because HideBannerAd hides only a banner whose
            // state is loaded.
            bannerLoadState = BLS_LOADED;
            if (showBanner) {
                Log::Debug("adjust event show_banner");
                Ads::DisplayBanner();
            } else {
                HideBannerAd();
            }
            break;
        case Type::BannerLoadFailed:
            Log::Debug("banner load failed: {} {}", event.code, event.description);
            // The state stays at loading during the wait, so ShowBannerAd does not start a second
            // load beside the pending retry.
            bannerLoadState = BLS_LOADING;
            retryLoad(tagBannerLoad, bannerLoadDelay, Bind(this, &AdsManager::LoadBannerAds));
            break;
        default:
            Log::Debug("ad event {}", static_cast<int>(event.type));
            break;
    }
}

// Keeps at most one retry pending per tag: a new failure replaces the waiting one. The wait uses
// the delay as it stands, and the caller's field is doubled only afterwards, so the first failure
// waits 4 seconds and the second 8.
void AdsManager::retryLoad(int tag, int& delay, std::function<void()> retry) {
    Actions::SceneNodeExt::StopAllActionsByTagId(Node(), tag);
    auto sequence = Actions::Sequence::Create(Actions::DelayTime::Create(static_cast<float>(delay)),
                                              Actions::CallFunc::Create(std::move(retry)));
    sequence->TagId = tag;
    Actions::SceneNodeExt::RunAction(Node(), sequence);
    // The waits grow 4, 8, 16 and stay there for the rest of the run.
    if (delay <= MAX_DOUBLED_DELAY) delay *= 2;
}

// The callback is answered on each path, at once with false when no video can start. The result is
// false only while the service is not ready; it is true even when no video was available, so
// whether a reward was earned is known from the callback alone.
bool AdsManager::ShowRewardAd(OnRewardedAdWatchFinished callback) {
    const auto wait = [] {
        ShowNotice(I18N::GetText("tips", "Please wait for the ad to load."), I18N::GetText("create", "OK"));
    };
    if (!sdkReady) {
        wait();
        if (callback) callback(false);
        return false;
    }
    if (!Ads::IsRewardedVideoAvailable()) {
        wait();
        if (callback) callback(false);
        return true;
    }
    Log::Debug("rewarded ads ready, show ads");
    // A reward event that arrives after its video's close leaves the flag true; without this reset
    // the next video would count as earned even if it were closed early.
    rewardVideoComplete = false;
    callbackRewardAdsWatchFinished = std::move(callback);
    MusicOffForAd(true);
    Ads::ShowRewardedVideo();
    return true;
}

void AdsManager::ShowInterstitialAd(OnInterstitialAdOpened callback) {
    // With ads removed or the service not ready, the callback runs immediately, so a caller that
    // continues from it is not held up.
    if (!sdkReady || GlobalStore::Instance->RemoveAds()) {
        if (callback) callback();
        return;
    }
    if (Ads::IsInterstitialReady()) {
        Log::Debug("interstitial ads ready, show ads");
        callbackInterstitialOpened = std::move(callback);
        MusicOffForAd(true);
        Ads::ShowInterstitial();
        return;
    }
    Log::Debug("interstitial ads not ready, try to load it.");
    // This load serves a later request; the present one is answered right away without an ad.
    Ads::LoadInterstitial();
    if (callback) callback();
}

void AdsManager::LoadBannerAds() {
    if (GlobalStore::Instance->RemoveAds()) return;
    Log::Debug("try to load banner ads");
    bannerLoadState = BLS_LOADING;
    Ads::LoadBanner();
}

void AdsManager::ShowBannerAd() {
    const GlobalStore& store = *GlobalStore::Instance;
    if (!sdkReady || store.RemoveAds() || store.HideBannerAds) return;
    showBanner = true;
    // A load started here leaves the state at loading, so the check below fails and the banner is
    // displayed from the loaded event instead. A call while a load is already running just records
    // that the banner is wanted.
    if (bannerLoadState == BLS_NONE) LoadBannerAds();
    if (bannerLoadState == BLS_LOADED) {
        Log::Debug("show banner ads");
        Ads::DisplayBanner();
    }
}

void AdsManager::HideBannerAd() {
    Log::Debug("hide banner ads");
    showBanner = false;
    // While the banner is still loading only the flag changes, and the loaded event then hides it
    // on arrival.
    if (bannerLoadState == BLS_LOADED) Ads::HideBanner();
}

void AdsManager::DestroyBannerAds() {
    Log::Debug("try to destroy banner ads");
    // A retry left waiting would load a banner again after it was destroyed. Resetting the state
    // to none lets the next ShowBannerAd start a fresh load.
    Actions::SceneNodeExt::StopAllActionsByTagId(Node(), tagBannerLoad);
    bannerLoadState = BLS_NONE;
    Ads::DestroyBanner();
    showBanner = false;
}
