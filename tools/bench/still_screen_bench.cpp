// A still screen: the player's program on the title, with nothing moving, in a real window under a virtual X server.
// A frame that looks like the last is not drawn and the loop sleeps until the next one, so this costs next to nothing.
// The processor time of the whole process, all its threads, is read over some seconds after the title has settled.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "child_run.h"
#include "real_window.h"

namespace {

constexpr double TARGET_PERCENT = 3;
constexpr auto SETTLE = std::chrono::seconds(3);  // The start and the title's opening are not part of it.
constexpr auto SPAN = std::chrono::seconds(3);
constexpr int SPANS = 3;
constexpr const char* WINDOW = "540x960";

void BM_StillTitleCpu(benchmark::State& state) {
    const auto server = OnPath("Xvfb");
    if (!server) {
        state.SkipWithError("Xvfb is not installed");
        return;
    }
    const VirtualDisplay display(*server);
    std::vector<double> percents;
    for (auto _ : state) {
        const std::filesystem::path dataDir = ChildRun::FreshFolder("still");
        const pid_t game = ChildRun::Start(WindowedGame::ProgramDir() / "pelgrove",
                                           {"--data-dir", dataDir.string(), "--window", WINDOW},
                                           {"DISPLAY=" + display.Name(), "WAYLAND_DISPLAY="});
        std::this_thread::sleep_for(SETTLE);
        for (int span = 0; span < SPANS; ++span) {
            const double before = ChildRun::CpuSeconds(game);
            const auto start = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(SPAN);
            const double used = ChildRun::CpuSeconds(game) - before;
            const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            percents.push_back(100 * used / elapsed);
        }
        ChildRun::Stop(game);
        std::filesystem::remove_all(dataDir);
        state.SetIterationTime(Median(percents) / 100);
    }
    state.SetLabel("processor time of the game's process on a still title, in % of one core");
    state.counters["median_percent"] = Median(percents);
    state.counters["target_percent"] = TARGET_PERCENT;
}

BENCHMARK(BM_StillTitleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
