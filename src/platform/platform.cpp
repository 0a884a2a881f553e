#include "platform/platform.h"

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

Platform::Platform(const PlatformOptions& options) : state(std::make_unique<State>()) {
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
