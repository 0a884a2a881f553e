// A seeded random player: it taps, drags, pinches, presses back, pauses and waits, while the network comes and goes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver.h"

class SoakPlayer {
public:
    struct Report {
        std::uint64_t inputs = 0;
        int sceneChanges = 0;
        long firstMemoryKb = 0;  // Medians of the readings at the scene changes after the first 50, and of the last
        long lastMemoryKb = 0;   // ones; 0 when there were too few changes.
        std::string failure;     // Empty when all went well.
    };

    SoakPlayer(Driver& driver, unsigned seed) : driver(driver), random(seed) {}

    /// Plays until `inputs` inputs are made or `seconds` of wall time have passed, or until something goes wrong.
    Report Play(std::uint64_t inputs, double seconds);

private:
    void OneInput();
    void LookForAWayOut();
    /// What a finger would reach now, for a report.
    std::string HittableNames();
    /// A node that a finger would reach now, by name, and its centre.
    struct Target {
        std::string name;
        Vec2 centre;
    };
    std::vector<Target> Targets();
    void TapAt(Vec2 at);
    void TapSomething();
    void Drag(bool twoFingers);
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
    std::vector<long> memory;  // At each scene change.
    bool online = true;
};
