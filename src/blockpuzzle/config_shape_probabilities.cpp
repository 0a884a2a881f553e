/*
 * Keeps the shape weights and protect settings for each mode and board size, and draws shapes from
 * them. Load reads a whole JSON document into a local set and swaps it in only when every part is
 * valid. Random and GetProtect then pick the list by the mode that the global store names at the
 * time of the call, so a change of mode needs no new load.
 */
#include "blockpuzzle/config_shape_probabilities.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/download_manager.h"
#include "core/global_store.h"
#include "engine/per_run.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/analytics_service.h"

namespace {

// Slots by mode: "classic", "prop", "level".
constexpr std::array<const char*, 3> MODES{"classic", "prop", "level"};

// Each array is indexed by the slot of the mode in MODES. A protect entry stays empty until a load
// has succeeded.
struct Tables {
    std::array<std::vector<int>, 3> probabilities;
    std::array<std::vector<int>, 3> probabilities8x8;
    std::array<std::optional<ConfigShapeProbabilities::Protect>, 3> protects;
    std::array<std::optional<ConfigShapeProbabilities::Protect>, 3> protects8x8;
};

PerRun<Tables> tables;
// The draw total: the sum of the list read last, "level_8x8". A failed load leaves it as it was.
PerRun<int> range{0};

// Without a global store the mode counts as "classic"; a name not in MODES gives no slot, and each
// caller decides what that means.
std::optional<int> ModeSlot() {
    const std::string& mode = GlobalStore::Instance ? GlobalStore::Instance->BlockPuzzleGameMode : "classic";
    for (std::size_t i = 0; i < MODES.size(); ++i) {
        if (mode == MODES[i]) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Adds to `sum` without clearing it, so the caller sets it to 0 before each list. A list may be
// shorter than the catalogue; the shapes past its end are then never drawn.
std::vector<int> ReadWeights(const JsonValue& list, int& sum) {
    // A weight beyond the catalogue or below zero would deal a shape that does not exist or skew every draw.
    if (list.Items().size() > static_cast<std::size_t>(ConfigShapeProbabilities::SHAPE_COUNT)) {
        throw std::invalid_argument("more weights than shapes");
    }
    std::vector<int> weights;
    for (const JsonValue& item : list.Items()) {
        const int weight = item.AsInt();
        if (weight < 0) throw std::invalid_argument("a negative weight");
        if (weight > ConfigShapeProbabilities::MAX_WEIGHT) throw std::invalid_argument("a weight too large to sum");
        weights.push_back(weight);
        sum += weight;
    }
    return weights;
}

// Both ends are allowed: with `high` at 100, the values 0 and 100 pass and 101 throws.
int ReadBounded(const JsonValue& json, std::string_view name, int high) {
    const int value = json[name].AsInt();
    if (value < 0 || value > high) throw std::invalid_argument(std::string(name) + " is out of range");
    return value;
}

ConfigShapeProbabilities::Protect ReadProtect(const JsonValue& json) {
    using Limits = ConfigShapeProbabilities;
    ConfigShapeProbabilities::Protect protect;
    protect.initTurn = ReadBounded(json, "init_turn", Limits::MAX_TURN);
    protect.initPercent = ReadBounded(json, "init_percent", Limits::MAX_PERCENT);
    protect.turnDecay = ReadBounded(json, "turn_decay", Limits::MAX_PERCENT);
    protect.min = ReadBounded(json, "min", Limits::MAX_PERCENT);
    protect.candidateDecay = ReadBounded(json, "candidate_decay", Limits::MAX_PERCENT);
    // This key may be absent, in which case the field keeps the default of its struct.
    if (json.Has("init_trigger_last_turn")) {
        protect.initTriggerLastTurn = ReadBounded(json, "init_trigger_last_turn", Limits::MAX_TURN);
    }
    return protect;
}

}  // namespace

// Any exception, from the parser or from a range check, ends in the one handler below: it is
// logged and reported, and the caller gets false.
bool ConfigShapeProbabilities::Load(const std::string& uri, std::string_view jsonString, bool removeCache) {
    try {
        const JsonValue document = JsonValue::Parse(jsonString);
        Tables loaded;
        int sum = 0;
        const JsonValue& lists = document["shape_prob"];
        for (std::size_t i = 0; i < MODES.size(); ++i) {
            sum = 0;
            loaded.probabilities[i] = ReadWeights(lists[MODES[i]], sum);
        }
        for (std::size_t i = 0; i < MODES.size(); ++i) {
            sum = 0;
            loaded.probabilities8x8[i] = ReadWeights(lists[std::string(MODES[i]) + "_8x8"], sum);
        }
        for (std::size_t i = 0; i < MODES.size(); ++i) loaded.protects[i] = ReadProtect(document["protect"][MODES[i]]);
        for (std::size_t i = 0; i < MODES.size(); ++i) {
            loaded.protects8x8[i] = ReadProtect(document["protect_8x8"][MODES[i]]);
        }
        // A failed load leaves the tables and the draw total as they were.
        *tables = std::move(loaded);
        *range = sum;
        return true;
    } catch (const std::exception& exception) {
        Log::Error("shape weights: {}", exception.what());
        // Drops the cached copy, so that the document that has just failed is not kept there.
        if (removeCache) DownloadManager::RemoveCachedConfig(uri);
        AnalyticsService::LogException(exception);
        return false;
    }
}

// Walks the running total until it passes the number drawn. With weights 2, 0, 3 and r = 2 the
// total goes 2, 2, 5, so shape 2 is dealt. Before any load the list is empty and the answer is
// shape 0.
int ConfigShapeProbabilities::Random(bool is8x8) {
    // An unknown mode draws from slot 2, "level", whereas GetProtect gives nothing for it.
    const auto slot = ModeSlot().value_or(2);
    const std::vector<int>& weights = (is8x8 ? tables->probabilities8x8 : tables->probabilities)[slot];
    const int r = *range > 0 ? Random::Range(0, *range) : 0;
    int running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (r < running) return static_cast<int>(i);
    }
    return 0;
}

// Empty before the first successful load and for an unknown mode. ClassicDealer takes an empty
// result as the sign to read the package's file instead.
std::optional<ConfigShapeProbabilities::Protect> ConfigShapeProbabilities::GetProtect(bool is8x8) {
    const auto slot = ModeSlot();
    if (!slot) return std::nullopt;
    return (is8x8 ? tables->protects8x8 : tables->protects)[*slot];
}
