/*
 * Builds the dealer that the block game draws its shapes from. Tables already loaded by
 * ConfigShapeProbabilities come first; without them the package's JSON file is read. When that
 * fails too, every shape gets the same weight, so a dealer always comes back able to draw.
 */
#include "blockpuzzle/classic_dealer.h"

#include <fmt/core.h>

#include <numeric>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using Limits = ConfigShapeProbabilities;

/// One weight per shape of the catalogue, so that every draw is a shape; a negative weight counts as 0.
std::vector<int> ReadWeights(const JsonValue& list) {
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
    return {ReadBounded(protect, "init_turn", Limits::MAX_TURN),
            ReadBounded(protect, "init_percent", Limits::MAX_PERCENT),
            ReadBounded(protect, "turn_decay", Limits::MAX_PERCENT),
            ReadBounded(protect, "min", Limits::MAX_PERCENT),
            ReadBounded(protect, "candidate_decay", Limits::MAX_PERCENT),
            ReadBounded(protect, "init_trigger_last_turn", Limits::MAX_TURN)};
}

}  // namespace

BlockGame::Dealer ClassicDealer(int spriteCount) {
    BlockGame::Dealer dealer;
    dealer.spriteCount = spriteCount;
    // A value here means that the tables are loaded and know the current mode. The draw then reads
    // them anew each time instead of keeping a copy.
    if (ConfigShapeProbabilities::GetProtect(true)) {
        dealer.protect = ConfigShapeProbabilities::GetProtect(true);
        dealer.drawShape = [] { return ConfigShapeProbabilities::Random(true); };
        return dealer;
    }
    std::vector<int> weights;
    try {
        const JsonValue document =
            JsonValue::Parse(Files::Read(Files::PackageDir() / "data" / "shape-probability.json"));
        weights = ReadWeights(document["shape_prob"]["classic_8x8"]);
        // If only this step fails, the weights read above still stand and just the protect
        // settings keep their default.
        dealer.protect = ReadProtect(document["protect_8x8"]["classic"]);
    } catch (const std::exception& error) {
        Log::Error("the shape weights cannot be read: {}", error.what());
    }
    // Covers a failed read, which leaves the list empty, as well as a list of nothing but zeros.
    if (std::accumulate(weights.begin(), weights.end(), 0) <= 0)
        weights.assign(ConfigShapeProbabilities::SHAPE_COUNT, 1);
    // Subtracts weights until the pick drops below zero. With weights 2, 0, 3 a pick of 3 goes to
    // 1, 1 and then -2, which gives shape 2. A weight of 0 can never be drawn, since it does not
    // lower the pick.
    dealer.drawShape = [weights = std::move(weights)] {
        int pick = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
        for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
            if ((pick -= weights[i]) < 0) return i;
        }
        return 0;
    };
    return dealer;
}
