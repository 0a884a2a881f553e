// pelgrove-soak: a seeded random player against the whole game and the local back end. A failure prints its seed,
// and the same seed plays the same game again.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "local_server.h"
#include "soak_player.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

// The graphics driver holds allocations to the end of the process and drops its hold as it is unloaded, so a leak
// check at exit would count them as the game's. The soak checks once the game has gone and the driver is still there.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "leak_check_at_exit=0";
}

// SDL is built without frame pointers, so a trace that starts in it ends there and cannot show who asked; it keeps
// one small block of its own to the end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libSDL2\n";
}
#endif

namespace fs = std::filesystem;

namespace {

/// Keeps every library that is loaded now, the graphics driver among them, loaded until the process ends, so that
/// what it allocated stays reachable through its own variables when the leak check runs.
void HoldLoadedLibraries() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

/// Whether memory that nothing points to any longer is left; the sanitizer prints where it was allocated.
bool LeaksFound() {
#if defined(__SANITIZE_ADDRESS__)
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

constexpr double MEMORY_GROWTH_ALLOWED = 1.25;  // Of the heap on the map, from early on to the end.
constexpr int CHANGES_FOR_MEMORY_CHECK = 500;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the game at random, under the sanitizers, until something goes wrong or the time is up.");
    double minutes = 1;
    std::uint64_t inputs = 1'000'000;
    unsigned seed = std::random_device()();
    app.add_option("--minutes", minutes, "How long to play");
    app.add_option("--inputs", inputs, "How many inputs to make at the most");
    app.add_option("--seed", seed, "Of the player and of the game");
    std::string memoryLog;
    app.add_option("--memory-log", memoryLog, "A file for the heap at each scene change, a line each");
    CLI11_PARSE(app, argc, argv);

    std::cout << "soak: seed " << seed << std::endl;
    const fs::path work = fs::temp_directory_path() / ("pelgrove-soak-" + std::to_string(getpid()));
    try {
        LocalServer server(work / "server");
        Driver::Options options;
        options.dataDir = work / "data";
        options.settingsFile = server.SettingsFile();
        options.seed = seed;
        server.AimGameAt(options.dataDir);
        SoakPlayer::Report report;
        {
            Driver driver(options);
            driver.Step(30);
            HoldLoadedLibraries();
            report = SoakPlayer(driver, seed).Play(inputs, minutes * 60);
        }
        fs::remove_all(work);
        if (report.failure.empty() && LeaksFound()) report.failure = "memory leaked (above)";
        if (!memoryLog.empty()) {
            std::ofstream log(memoryLog);
            for (const SoakPlayer::MemoryReading& reading : report.memory)
                log << reading.scene << ' ' << reading.kilobytes << '\n';
        }
        std::cout << "soak: " << report.inputs << " inputs, " << report.sceneChanges << " scene changes";
        if (report.firstMemoryKb > 0) {
            std::cout << ", heap " << report.firstMemoryKb / 1024 << " MB on arriving at the map early on and "
                      << report.lastMemoryKb / 1024 << " MB at the end";
        }
        std::cout << std::endl;
        if (!report.failure.empty()) {
            std::cerr << "soak: " << report.failure << "\nsoak: replay with --seed " << seed << " --inputs "
                      << report.inputs + 1 << std::endl;
            return 1;
        }
        if (report.sceneChanges >= CHANGES_FOR_MEMORY_CHECK &&
            report.lastMemoryKb > report.firstMemoryKb * MEMORY_GROWTH_ALLOWED) {
            std::cerr << "soak: memory grew over " << report.sceneChanges << " scene changes; replay with --seed "
                      << seed << std::endl;
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << "\nsoak: replay with --seed " << seed << std::endl;
        return 1;
    }
}
