/*
 * Runs one rewarded video as a routine: it sets up the ad service on first use, registers a
 * listener, shows the video and polls once a frame until the listener reports the end. The
 * caller's `completed` is held by reference, so it must outlive the routine.
 */
#include "services/rewarded_ad.h"

#include <atomic>
#include <memory>

#include "engine/per_run.h"
#include "platform/phone/ads.h"
#include "platform/settings.h"

namespace {

/// What the ad service has said, written on its thread and read on the main one.
struct AdOutcome {
    std::atomic<bool> rewarded = false;
    std::atomic<bool> closed = false;
};

PerRun<bool> initialized{false};

}  // namespace

Routine PlayRewardedAd(bool& completed) {
    completed = false;
    if (!*initialized) {
        *initialized = true;
        Ads::Initialize(Settings::Current().AdsAppKey);
    }
    if (!Ads::IsRewardedVideoAvailable()) co_return;
    // Shared with the listener, which may still be called after this routine has ended.
    const auto outcome = std::make_shared<AdOutcome>();
    Ads::SetListener([outcome](const Ads::Event& event) {
        using Type = Ads::Event::Type;
        if (event.type == Type::RewardedRewarded || event.type == Type::RewardedClicked) outcome->rewarded = true;
        // A failed show counts as closed too; otherwise the wait below would not end.
        if (event.type == Type::RewardedClosed || event.type == Type::RewardedShowFailed) outcome->closed = true;
    });
    Ads::ShowRewardedVideo();
    while (!outcome->closed) co_await NextFrame();
    completed = outcome->rewarded;
}
