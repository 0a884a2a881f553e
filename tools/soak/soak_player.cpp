#include "soak_player.h"

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime, which the compiler links in, answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

#include "engine/faults.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "platform/phone/stand_ins.h"

namespace {

// The memory is read at every scene change. What is set side by side are the readings on arriving at the map, where
// every road of the game comes back, so that what one screen or another holds does not decide: the median of the
// second tenth of the arrivals, once the caches of the package's pictures and faces are warm, beside that of the last
// tenth. Tenths of the run, not a fixed number of arrivals: for dozens of scene changes at a time every screen can hold
// some tens of megabytes more and then let them go, and a short window that falls on such a stretch says nothing of a
// leak.
constexpr const char* MEMORY_SCENE = "World";
constexpr std::ptrdiff_t MEMORY_PARTS = 10;
constexpr std::ptrdiff_t MEMORY_LEAST_ARRIVALS = 5 * MEMORY_PARTS;
// Inputs in one scene after which the player mostly looks for the way out: a random finger on a board of 900 pieces
// would otherwise stay there for hours, and the memory check needs many scene changes.
constexpr std::uint64_t RESTLESS_INPUTS = 300;
constexpr double WAY_OUT_SHARE = 0.3;
// Inputs in one scene, most of them back keys and taps on whatever is on top, after which the screen counts as one
// that cannot be left.
constexpr std::uint64_t STUCK_INPUTS = 20'000;

/// What the heap holds now in live allocations: under the address sanitizer without what it keeps back from reuse
/// for a while, otherwise without what the allocator keeps free.
long MemoryKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
}

long Median(std::vector<long> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

}  // namespace

SoakPlayer::Report SoakPlayer::Play(std::uint64_t inputs, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    // A scene built again under its own name (the next picture, a board started again) is a change too.
    Stage& stage = driver.GetGame().GetEngine().GetStage();
    const std::function<void()> before = stage.afterSceneSwap;
    stage.afterSceneSwap = [this, before] {
        if (before) before();
        ++sceneSwaps;
    };
    lastScene = Scenes::CurrentName();
    while (report.inputs < inputs && report.failure.empty()) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds) break;
        try {
            if (inputsInScene > RESTLESS_INPUTS && Chance(WAY_OUT_SHARE)) {
                LookForAWayOut();
            } else {
                OneInput();
            }
        } catch (const std::exception& error) {
            report.failure = "an exception (input " + std::to_string(report.inputs) + "): " + error.what();
        }
        ++report.inputs;
        if (++inputsInScene > STUCK_INPUTS && report.failure.empty()) {
            report.failure = "no way out of the scene " + lastScene + " after " + std::to_string(STUCK_INPUTS) +
                             " inputs (input " + std::to_string(report.inputs) + "); a finger reaches " +
                             HittableNames();
        }
    }
    stage.afterSceneSwap = before;
    std::vector<long> arrivals;
    for (const SceneChange& change : report.changes) {
        if (change.scene == MEMORY_SCENE) arrivals.push_back(change.kilobytes);
    }
    if (std::ssize(arrivals) >= MEMORY_LEAST_ARRIVALS) {
        const std::ptrdiff_t part = std::ssize(arrivals) / MEMORY_PARTS;
        report.firstMemoryKb = Median({arrivals.begin() + part, arrivals.begin() + 2 * part});
        report.lastMemoryKb = Median({arrivals.end() - part, arrivals.end()});
    }
    return report;
}

void SoakPlayer::OneInput() {
    const int roll = Between(0, 99);
    if (roll < 45) {
        TapSomething();
        Check("a tap");
    } else if (roll < 60) {
        Drag(false);
        Check("a drag");
    } else if (roll < 65) {
        Drag(true);
        Check("a pinch");
    } else if (roll < 75) {
        driver.QueueEvent(PlatformEvent::Type::Back);
        Pass(Between(1, 20), Chance(0.8));
        Check("the back key");
    } else if (roll < 78) {
        driver.GetGame().SetPaused(true);
        driver.Step(Between(0, 3));
        driver.GetGame().SetPaused(false);
        Check("a pause");
    } else if (roll < 80) {
        online = !online;
        StandIns::SetOnline(online);
    } else {
        // Waiting, some of it without letting transfers finish, so that answers come mid-animation.
        Pass(Between(1, 40), Chance(0.7), Chance(0.05));
        Check("waiting");
    }
}

void SoakPlayer::LookForAWayOut() {
    // The back key, then a finger on whatever the back key brought up (a box's buttons are all that is hit then),
    // or, as a player would, on a control whose name says that it leads out: a board of a hundred pieces leaves a
    // random finger little chance to find its exit button.
    driver.QueueEvent(PlatformEvent::Type::Back);
    driver.Step(Between(10, 40));
    Check("the back key");
    if (inputsInScene == 0 || !report.failure.empty()) return;
    static const std::set<std::string, std::less<>> WAYS_OUT{"back",     "exit",     "close", "button-1", "button-2",
                                                             "button-3", "continue", "leave", "home"};
    std::vector<Vec2> exits;
    for (const Driver::Reachable& target : driver.ReachableNodes()) {
        if (WAYS_OUT.contains(target.name)) exits.push_back(target.centre);
    }
    if (exits.empty() || Chance(0.5)) {
        TapSomething();
    } else {
        TapAt(exits[Between(0, static_cast<int>(exits.size()) - 1)]);
        driver.Step(Between(10, 40));
    }
    Check("a tap after the back key");
}

std::string SoakPlayer::HittableNames() {
    std::string names;
    for (const Driver::Reachable& target : driver.ReachableNodes()) names += (names.empty() ? "" : ", ") + target.name;
    return names.empty() ? "nothing" : names;
}

void SoakPlayer::TapAt(Vec2 at) {
    driver.Touch(0, PlatformEvent::Type::TouchDown, at);
    driver.Step(Between(1, 3));
    driver.Touch(0, PlatformEvent::Type::TouchUp, at);
}

void SoakPlayer::TapSomething() {
    const std::vector<Driver::Reachable> targets = driver.ReachableNodes();
    TapAt(targets.empty() || Chance(0.15) ? AnyPoint()
                                          : targets[Between(0, static_cast<int>(targets.size()) - 1)].centre);
    Pass(Between(1, 30), Chance(0.8));
}

void SoakPlayer::Drag(bool twoFingers) {
    const int fingers = twoFingers ? 2 : 1;
    std::vector<Vec2> from;
    std::vector<Vec2> to;
    for (int f = 0; f < fingers; ++f) {
        from.push_back(AnyPoint());
        to.push_back(AnyPoint());
        driver.Touch(f, PlatformEvent::Type::TouchDown, from.back());
    }
    driver.Step();
    const int steps = Between(2, 12);
    for (int s = 1; s <= steps; ++s) {
        for (int f = 0; f < fingers; ++f) {
            driver.Touch(f, PlatformEvent::Type::TouchMove, glm::mix(from[f], to[f], float(s) / float(steps)));
        }
        driver.Step();
    }
    const bool cancel = Chance(0.05);
    for (int f = 0; f < fingers; ++f) {
        driver.Touch(f, cancel ? PlatformEvent::Type::TouchCancel : PlatformEvent::Type::TouchUp, to[f]);
    }
    Pass(Between(1, 20), Chance(0.8));
}

void SoakPlayer::Pass(int frames, bool wait, bool draw) {
    // What the frames do not wait for is kept back until a frame that waits, not handed over whenever a thread
    // happens to finish it: the same seed then plays the same game again.
    Platform& platform = driver.GetGame().GetPlatform();
    platform.HoldResults(!wait);
    driver.Step(frames, wait, draw);
    platform.HoldResults(false);
}

Vec2 SoakPlayer::AnyPoint() {
    const PixelSize screen = Driver::Options{}.screen;
    return {static_cast<float>(Between(0, screen.width - 1)), static_cast<float>(Between(0, screen.height - 1))};
}

void SoakPlayer::Check(const char* after) {
    const std::vector<std::string> faults = Faults::Take();
    if (!faults.empty()) {
        report.failure =
            std::string("a fault after ") + after + " (input " + std::to_string(report.inputs) + "): " + faults.front();
        return;
    }
    const std::string& scene = Scenes::CurrentName();
    if (scene != lastScene || sceneSwaps != swapsSeen) {
        lastScene = scene;
        swapsSeen = sceneSwaps;
        inputsInScene = 0;
        report.changes.push_back({report.inputs, scene, MemoryKilobytes()});
    }
}
