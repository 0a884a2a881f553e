/*
 * Carries the block game's requests to sound, vibration, rewarded video, scenes and random draws.
 * What must outlast a call lies in one record per run, made on first use. For a video,
 * ShowRewardAd stores the callback, OnAdEvent posts the outcome to the main queue, and the
 * callback runs there. The dealer is built from the package's weights file and falls back to equal
 * weights when none can be used.
 */
#include "blockpuzzle/block_game_seams.h"

#include <fmt/core.h>

#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "core/saved_game_data.h"
#include "engine/per_run.h"
#include "engine/scene/scenes.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "platform/phone/ads.h"
#include "platform/random.h"
#include "platform/settings.h"

namespace {

constexpr int SHORT_VIBRATION_MS = 20;
constexpr int NORMAL_VIBRATION_MS = 60;

struct Seams {
    Audio::Player effects;
    std::function<void(bool)> adDone;  // The video under way, if any.
    bool adRewarded = false;
    bool adsStarted = false;
};
PerRun<std::unique_ptr<Seams>> seams;

Seams& Get() {
    if (!*seams) *seams = std::make_unique<Seams>();
    return **seams;
}

void OnAdEvent(const Ads::Event& event) {
    using Type = Ads::Event::Type;
    if (event.type != Type::RewardedRewarded && event.type != Type::RewardedClosed &&
        event.type != Type::RewardedShowFailed)
        return;
    // Only the type is copied into the task, since `event` is a reference that may be gone when
    // the queue runs it.
    MainQueue::Post([type = event.type] {
        Seams& state = Get();
        if (type == Type::RewardedRewarded) {
            state.adRewarded = true;
            return;
        }
        // Both fields are emptied before the callback's body runs, so it may ask for another video
        // at once, and a second closing event finds nothing to call.
        if (auto done = std::exchange(state.adDone, nullptr)) done(std::exchange(state.adRewarded, false));
    });
}

using Limits = ConfigShapeProbabilities;

/// One weight per shape of the catalogue, so that every draw is a shape; a negative weight counts as 0.
std::vector<int> ReadWeights(const JsonValue& list) {
    // A weight's position in the list is its shape's index, so a list of another length is refused
    // whole.
    if (list.Count() != ConfigShapeProbabilities::SHAPE_COUNT) {
        throw JsonError(fmt::format("{} weights for {} shapes", list.Count(), ConfigShapeProbabilities::SHAPE_COUNT));
    }
    std::vector<int> weights;
    for (const JsonValue& weight : list.Items()) {
        if (weight.AsInt() > Limits::MAX_WEIGHT)
            throw JsonError(fmt::format("the weight {} is too large", weight.AsInt()));
        weights.push_back(std::max(0, weight.AsInt()));
    }
    return weights;
}

int ReadBounded(const JsonValue& protect, std::string_view name, int high) {
    const int value = protect[name].AsInt();
    if (value < 0 || value > high) throw JsonError(fmt::format("\"{}\" is {}, not 0 to {}", name, value, high));
    return value;
}

ConfigShapeProbabilities::Protect ReadProtect(const JsonValue& protect) {
    // The values are given by position, so their order must match the fields of Protect.
    return {ReadBounded(protect, "init_turn", Limits::MAX_TURN),
            ReadBounded(protect, "init_percent", Limits::MAX_PERCENT),
            ReadBounded(protect, "turn_decay", Limits::MAX_PERCENT),
            ReadBounded(protect, "min", Limits::MAX_PERCENT),
            ReadBounded(protect, "candidate_decay", Limits::MAX_PERCENT),
            ReadBounded(protect, "init_trigger_last_turn", Limits::MAX_TURN)};
}

}  // namespace

namespace BlockGameSeams {

void PlaySound(std::string_view clip) {
    if (!SavedGameData::SoundOn()) return;
    try {
        Get().effects.PlayOneShot(clip);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

void Vibrate(Vibration vibration) {
    if (SavedGameData::Vibrate())
        Device::Vibrate(vibration == Vibration::Short ? SHORT_VIBRATION_MS : NORMAL_VIBRATION_MS);
}

bool ShowRewardAd(std::function<void(bool completed)> done) {
    Seams& state = Get();
    if (!state.adsStarted) {
        Ads::SetListener(OnAdEvent);
        Ads::Initialize(Settings::Current().AdsAppKey);
        state.adsStarted = true;
    }
    // A refused request never calls its `done`; the caller has to act on the false.
    if (state.adDone || !Ads::IsRewardedVideoAvailable()) return false;
    state.adDone = std::move(done);
    // Clears any leftover flag, so that an earlier video's reward cannot count for this one.
    state.adRewarded = false;
    Ads::ShowRewardedVideo();
    return true;
}

void ChangeScene(std::string name) {
    // The world map comes with the rest of the game; until it is in the package, leaving goes to the title.
    if (!Files::Exists(Files::PackageDir() / "scenes" / (name + ".yaml"))) name = "Loading";
    Scenes::Load(std::move(name));
}

BlockGame::Dealer ClassicDealer(int spriteCount) {
    BlockGame::Dealer dealer;
    dealer.spriteCount = spriteCount;
    std::vector<int> weights;
    try {
        const JsonValue document =
            JsonValue::Parse(Files::Read(Files::PackageDir() / "data" / "shape-probability.json"));
        weights = ReadWeights(document["shape_prob"]["classic_8x8"]);
        // When only this part fails, the weights already read stay in use and `protect` stays
        // empty.
        dealer.protect = ReadProtect(document["protect_8x8"]["classic"]);
    } catch (const std::exception& error) {
        Log::Error("the shape weights cannot be read: {}", error.what());
    }
    // Covers both an empty list after a failed read and a list of nothing but zeros, so the draw
    // has a sum above 0.
    if (std::accumulate(weights.begin(), weights.end(), 0) <= 0)
        weights.assign(ConfigShapeProbabilities::SHAPE_COUNT, 1);
    dealer.drawShape = [weights = std::move(weights)] {
        int pick = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
        // Walks the weights until the pick is used up. With weights 2, 0, 3 a pick of 1 gives -1
        // at index 0, while a pick of 2 goes 0, 0, -3 and answers index 2, passing over the weight
        // of 0.
        for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
            if ((pick -= weights[i]) < 0) return i;
        }
        return 0;
    };
    return dealer;
}

}  // namespace BlockGameSeams
