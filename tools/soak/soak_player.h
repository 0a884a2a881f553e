// A seeded random player: it taps, drags, pinches, presses back, pauses and waits, while the network comes and goes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver.h"

class SoakPlayer {
public:
    /// The player arrived at a scene after so many inputs, with so much on the heap.
    struct SceneChange {
        std::uint64_t input = 0;
        std::string scene;
        long kilobytes = 0;
    };

    struct Report {
        std::uint64_t inputs = 0;
        long firstMemoryKb = 0;  // Medians of the readings on arriving at the map, in the second tenth of the arrivals
        long lastMemoryKb = 0;   // and in the last; 0 when there were too few arrivals.
        std::vector<SceneChange> changes;  // Every scene change, in order.
        std::string failure;               // Empty when all went well.
    };

    SoakPlayer(Driver& driver, unsigned seed) : driver(driver), random(seed) {}

    /// Plays until `inputs` inputs are made or `seconds` of wall time have passed, or until something goes wrong.
    Report Play(std::uint64_t inputs, double seconds);

private:
    void OneInput();
    void LookForAWayOut();
    /// What a finger would reach now, for a report.
    std::string HittableNames();
    void TapAt(Vec2 at);
    void TapSomething();
    void Drag(bool twoFingers);
    /// Frames of the game; unless they `wait`, what ends in the background meanwhile arrives after them.
    void Pass(int frames, bool wait, bool draw = false);
    Vec2 AnyPoint();
    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random) < share; }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    void Check(const char* after);

    Driver& driver;
    std::mt19937 random;
    Report report;
    std::string lastScene;
    int sceneSwaps = 0;  // Every scene that was built, the same one again included.
    int swapsSeen = 0;
    std::uint64_t inputsInScene = 0;
    bool online = true;
};
