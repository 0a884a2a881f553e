#include "platform/platform.h"

#include <malloc.h>

#include <random>

#include "platform/detail/environment.h"
#include "platform/detail/programs.h"
#include "platform/detail/threads.h"
#include "platform/random.h"

struct Platform::State {
    ~State() {
        while (!services.empty()) services.pop_back();
    }

    /// Each may use those before it, and so they stop in reverse.
    std::vector<std::unique_ptr<Service>> services;
};

namespace {

/// Pictures are decoded, halved and masked in blocks of megabytes on the worker threads, and dropped once the graphics
/// driver has them. Left to itself, the allocator gives each thread that allocates an arena of its own, which keeps
/// what that thread freed for that thread alone: tens of megabytes that nothing uses, spread over as many arenas as
/// there are workers. Two arenas, the main thread's and one more, let what one picture freed serve the next.
void ShareFreedMemory() {
    constexpr int ARENAS = 2;
    mallopt(M_ARENA_MAX, ARENAS);
}

}  // namespace

Platform::Platform(const PlatformOptions& options) : state(std::make_unique<State>()) {
    ShareFreedMemory();
    auto& services = state->services;
    services.push_back(std::make_unique<Environment>(options));
    Log::SetLevel(Settings::Current().LowestLogLevel());
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    services.push_back(StartFolders(options));
    for (auto start : {StartWallClock, StartPrefs, StartAnalytics, StartAudio, StartHttp, StartAds, StartPlugins}) {
        services.push_back(start());
    }
    services.push_back(std::make_unique<Programs>());
    services.push_back(std::make_unique<Threads>());
}

Platform::~Platform() = default;

std::vector<std::function<void()>> Platform::Poll(double seconds) {
    for (const auto& service : state->services) service->Poll(seconds);
    return Threads::Get().TakePosted();
}

void Platform::WaitUntilIdle() {
    for (const auto& service : state->services) service->WaitUntilIdle();
}

void Platform::SetPaused(bool paused) {
    for (const auto& service : state->services) service->SetPaused(paused);
}

void Platform::HoldResults(bool held) {
    for (const auto& service : state->services) service->HoldResults(held);
}
