// Start to title: from constructing `Game` to the first finished frame of the title scene, each start in a fresh
// process on a fresh data folder, so that no font, glyph or picture is cached from an earlier one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "child_run.h"
#include "engine/render/painter.h"
#include "start_to_title.h"

namespace {

constexpr double TARGET_MS = 400;
constexpr int STARTS = 14;
constexpr PixelSize PHONE_SCREEN{1080, 1920};
constexpr PixelSize PHONE_WINDOW{540, 960};
constexpr float FRAME_SECONDS = 1.0f / 60;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The graphics driver keeps the programs it builds for our shaders in a cache of its own, which a player's machine
// has from the first start on. Every other start here begins with that cache empty (`first_start_ms`, the start
// after installing); the others find what the one before built (`median_ms`, every start after that).
void BM_StartToTitle(benchmark::State& state) {
    std::vector<double> firstStarts, laterStarts;
    std::filesystem::path shaderCache;
    for (auto _ : state) {
        const bool first = firstStarts.size() == laterStarts.size();
        if (first) {
            if (!shaderCache.empty()) std::filesystem::remove_all(shaderCache);
            shaderCache = ChildRun::FreshFolder("shader-cache");
            setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
            // An earlier case's offscreen window turned the cache off for this process and its children.
            unsetenv("MESA_SHADER_CACHE_DISABLE");
        }
        const std::filesystem::path dataDir = ChildRun::FreshFolder("start");
        const std::string printed = ChildRun::Output(ChildRun::Program(), {START_TO_TITLE_CHILD, dataDir.string()});
        std::filesystem::remove_all(dataDir);
        const double milliseconds = std::stod(printed);
        (first ? firstStarts : laterStarts).push_back(milliseconds);
        state.SetIterationTime(milliseconds / 1000);
    }
    unsetenv("MESA_SHADER_CACHE_DIR");
    std::filesystem::remove_all(shaderCache);
    state.counters["first_start_ms"] = Median(firstStarts);
    state.counters["median_ms"] = Median(laterStarts);
    state.counters["target_ms"] = TARGET_MS;
}

BENCHMARK(BM_StartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(STARTS);

}  // namespace

double MeasureStartToTitle(const std::filesystem::path& dataDir) {
    GameOptions options;
    options.platform.dataDir = dataDir;
    options.platform.screen = PHONE_SCREEN;
    options.platform.unattended = true;
    options.platform.seed = 1;
    options.window = PHONE_WINDOW;
    options.mode = Window::Mode::Offscreen;

    const auto start = std::chrono::steady_clock::now();
    Game game(options);
    game.Frame(FRAME_SECONDS, {}, Game::Drawing::Always);
    Painter::Current().Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
