/*
 * Checks how a weight document on disk becomes a dealer. Draws writes the JSON into a temporary
 * package directory, then builds a ClassicDealer from it and collects 200 shapes, so each call
 * works with its own document. Weights that do not suit the catalogue give way to a draw among all
 * shapes, and protect settings out of range are left out of the dealer.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "blockpuzzle/classic_dealer.h"
#include "blockpuzzle/shape_catalogue.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

constexpr int DRAWS = 200;
// These are only the members, without their braces, because Document adds the braces itself.
constexpr const char* PROTECT =
    R"("init_turn":0,"init_percent":90,"init_trigger_last_turn":8,"turn_decay":2,"min":30,"candidate_decay":60)";

/// A document with these weights, the other shapes at 0, and a protect block with `protect` in it.
std::string Document(const std::vector<int>& weights, const std::string& protect = PROTECT) {
    // Doubled braces come out as single ones in fmt, so only the two plain pairs are filled in.
    return fmt::format(R"({{"shape_prob":{{"classic_8x8":[{}]}},"protect_8x8":{{"classic":{{{}}}}}}})",
                       fmt::join(weights, ","), protect);
}

// With one weight above 0, a draw that follows the list can give no other shape. count may differ
// from the catalogue to make a list that is too long or too short, but shapeIdx must stay below
// it.
std::vector<int> OnlyShape(int shapeIdx, int count = ShapeCatalogue::COUNT) {
    std::vector<int> weights(static_cast<std::size_t>(count), 0);
    weights[static_cast<std::size_t>(shapeIdx)] = 5;
    return weights;
}

class ShapeWeights : public testing::Test {
protected:
    ShapeWeights() {
        PlatformOptions options;
        options.dataDir = dataDir.Path();
        options.packageDir = packageDir.Path();
        options.unattended = true;
        options.seed = 7;
        platform = std::make_unique<Platform>(options);
    }

    /// The shapes drawn from the package holding `document`.
    std::vector<int> Draws(const std::string& document, BlockGame::Dealer* dealerOut = nullptr) const {
        // The document must be in place before the dealer is built.
        Files::Write(Files::PackageDir() / "data" / "shape-probability.json", document);
        BlockGame::Dealer dealer = ClassicDealer(3);
        std::vector<int> draws;
        for (int draw = 0; draw < DRAWS; ++draw) draws.push_back(dealer.drawShape());
        if (dealerOut) *dealerOut = std::move(dealer);
        return draws;
    }

    TempDir dataDir;
    TempDir packageDir;
    // Declared last so that it is destroyed first, while both directories it was given still
    // exist.
    std::unique_ptr<Platform> platform;
};

TEST_F(ShapeWeights, DealByTheDocumentsWeightsAndProtectSettings) {
    BlockGame::Dealer dealer;
    for (const int shape : Draws(Document(OnlyShape(12)), &dealer)) EXPECT_EQ(shape, 12);
    ASSERT_TRUE(dealer.protect);
    EXPECT_EQ(dealer.protect->initPercent, 90);
    EXPECT_EQ(dealer.protect->candidateDecay, 60);
}

// A weight for a shape that the catalogue lacks once drew that shape, and large weights overflowed their sum; such a
// document now deals every shape alike.
TEST_F(ShapeWeights, AWeightListThatDoesNotFitTheCatalogueDealsEveryShapeAlike) {
    // Each weight fits an int, but two of them already add up to 4,000,000,000, beyond its limit
    // of 2,147,483,647.
    std::vector<int> huge(ShapeCatalogue::COUNT, 2'000'000'000);
    for (const std::string& document : {Document(OnlyShape(ShapeCatalogue::COUNT, ShapeCatalogue::COUNT + 1)),
                                        Document(OnlyShape(3, 10)), Document(huge), std::string("{no json")}) {
        std::vector<bool> seen(ShapeCatalogue::COUNT);
        for (const int shape : Draws(document)) {
            ASSERT_TRUE(ShapeCatalogue::IsShape(shape)) << document;
            seen[static_cast<std::size_t>(shape)] = true;
        }
        // A single repeated shape would mean that the refused list, or one fixed fallback, was
        // still in use.
        EXPECT_GT(std::count(seen.begin(), seen.end(), true), 1) << document;
    }
}

TEST_F(ShapeWeights, ProtectSettingsOutOfTheirRangeAreNotUsed) {
    const std::string protects[] = {
        R"("init_turn":0,"init_percent":150,"init_trigger_last_turn":8,"turn_decay":2,"min":30,"candidate_decay":60)",
        R"("init_turn":-4,"init_percent":90,"init_trigger_last_turn":8,"turn_decay":2,"min":30,"candidate_decay":60)",
        R"("init_turn":0,"init_percent":90,"init_trigger_last_turn":2000000000,"turn_decay":2,"min":30,)"
        R"("candidate_decay":60)",
    };
    for (const std::string& protect : protects) {
        BlockGame::Dealer dealer;
        // The drawn shapes are not needed here, only the dealer that comes with them.
        Draws(Document(OnlyShape(4), protect), &dealer);
        EXPECT_FALSE(dealer.protect) << protect;
    }
}

}  // namespace
