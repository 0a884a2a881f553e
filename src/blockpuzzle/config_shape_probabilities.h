#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the block game deals: a weight for each shape, and how often the protect search chooses in place of chance.
/// Both come from "shape-probability.json" and depend on the game's mode.
class ConfigShapeProbabilities {
public:
    /// In the catalogue that the weights index.
    static constexpr int SHAPE_COUNT = 37;

    // Bounds that keep the draw's sums and the chance's decay within an int, far beyond any sensible document.
    static constexpr int MAX_WEIGHT = 1'000'000;
    static constexpr int MAX_TURN = 10'000;
    static constexpr int MAX_PERCENT = 100;

    /// Chances are percentages; a turn is a deal, counted from 0.
    struct Protect {
        int initTurn = 0;             ///< The first turn on which the search may run.
        int initPercent = 100;        ///< The chance from then on.
        int turnDecay = 5;            ///< Taken off the chance per turn.
        int min = 0;                  ///< The chance never falls below this.
        int candidateDecay = 50;      ///< The share of the chance that is left for the next box after a protect piece.
        int initTriggerLastTurn = 0;  ///< Turns before the chance begins to fall.
    };

    /// False for a bad document, which is logged, reported, removed from the cache if asked, and changes nothing.
    static bool Load(const std::string& uri, std::string_view jsonString, bool removeCache);

    /// A shape's index, drawn by weight.
    static int Random(bool is8x8);

    /// Nothing before the first load, and for an unknown mode.
    static std::optional<Protect> GetProtect(bool is8x8);
};
