// pelgrove-soak: a seeded random player against the whole game and the local back end. A failure prints its seed,
// and the same seed plays the same game again.

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>

#include "local_server.h"
#include "platform/http.h"
#include "soak_player.h"
#include "support/held_libraries.h"

#if defined(__SANITIZE_ADDRESS__)
// The graphics driver holds allocations to the end of the process and drops its hold as it is unloaded, so a leak
// check at exit would count them as the game's. The soak checks once the game has gone and the driver is still there.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "leak_check_at_exit=0";
}
#endif

namespace fs = std::filesystem;

namespace {

constexpr double MEMORY_GROWTH_ALLOWED = 1.25;  // Of the heap on the map, from early on to the end.
constexpr int CHANGES_FOR_MEMORY_CHECK = 500;
// Under the sanitizers on a busy machine the local back end can be silent for more than the usual second. A wait that
// gave up on it would let its answer come at another frame than the first time, and a replay would part from the game.
constexpr double SERVER_PATIENCE_SECONDS = 30;
// The game's clock and the back end's start at an hour that the seed picks within three years, so that one seed plays
// the same game whenever it is played and different seeds meet different days, nights and month ends.
constexpr std::int64_t FIRST_START = 1'767'225'600;  // 2026-01-01 00:00 UTC.
constexpr std::int64_t HOURS_OF_STARTS = std::int64_t{3} * 365 * 24;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the game at random, under the sanitizers, until something goes wrong or the time is up.");
    std::optional<double> minutes;
    std::uint64_t inputs = 1'000'000;
    unsigned seed = std::random_device()();
    app.add_option("--minutes", minutes, "How long to play at the most; 1 unless --inputs is given");
    CLI::Option* inputsOption = app.add_option("--inputs", inputs, "How many inputs to make at the most");
    app.add_option("--seed", seed, "Of the player and of the game");
    std::string sceneLog;
    app.add_option("--scene-log", sceneLog, "A file with a line for each scene change: the input, the scene, the heap");
    CLI11_PARSE(app, argc, argv);
    // A replay names its inputs and must reach them however long that takes.
    const double seconds = minutes ? *minutes * 60 : *inputsOption ? std::numeric_limits<double>::infinity() : 60;

    std::cout << "soak: seed " << seed << std::endl;
    // The days of the game and of the back end turn at local midnight: the same for every machine that replays a seed.
    setenv("TZ", "UTC", 1);
    tzset();
    const fs::path work = fs::temp_directory_path() / ("pelgrove-soak-" + std::to_string(getpid()));
    try {
        const std::int64_t start = FIRST_START + seed % HOURS_OF_STARTS * SECONDS_PER_HOUR;
        LocalServer server(work / "server", {}, LocalServer::Repeatable{.seed = seed, .clockSeconds = start});
        Driver::Options options;
        options.dataDir = work / "data";
        options.settingsFile = server.SettingsFile();
        options.seed = seed;
        options.clockStart = start;
        server.AimGameAt(options.dataDir);
        SoakPlayer::Report report;
        {
            Driver driver(options);
            Http::SetPatience(SERVER_PATIENCE_SECONDS);
            driver.Step(30);
            HoldLoadedLibraries();
            report = SoakPlayer(driver, seed).Play(inputs, seconds);
        }
        fs::remove_all(work);
        if (report.failure.empty() && LeaksFound()) report.failure = "memory leaked (above)";
        if (!sceneLog.empty()) {
            std::ofstream log(sceneLog);
            for (const SoakPlayer::SceneChange& change : report.changes)
                log << change.input << ' ' << change.scene << ' ' << change.kilobytes << '\n';
        }
        std::cout << "soak: " << report.inputs << " inputs, " << report.changes.size() << " scene changes";
        if (report.firstMemoryKb > 0) {
            std::cout << ", heap " << report.firstMemoryKb / 1024 << " MB on arriving at the map early on and "
                      << report.lastMemoryKb / 1024 << " MB at the end";
        }
        std::cout << std::endl;
        const std::string replay =
            "replay with ./run soak --seed " + std::to_string(seed) + " --inputs " + std::to_string(report.inputs);
        if (!report.failure.empty()) {
            std::cerr << "soak: " << report.failure << "\nsoak: " << replay << std::endl;
            return 1;
        }
        if (std::ssize(report.changes) >= CHANGES_FOR_MEMORY_CHECK &&
            report.lastMemoryKb > report.firstMemoryKb * MEMORY_GROWTH_ALLOWED) {
            std::cerr << "soak: memory grew over " << report.changes.size() << " scene changes; " << replay
                      << std::endl;
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << "\nsoak: replay with ./run soak --seed " << seed << std::endl;
        return 1;
    }
}
