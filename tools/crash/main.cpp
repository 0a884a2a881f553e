// pelgrove-crash: kills the game with SIGKILL at random moments of play and saving, and checks after each kill that
// every file of its data folder is whole and the next start resumes the boards. A failure prints its seed.

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

#include "blockpuzzle/block_puzzle_game.h"
#include "crash_player.h"
#include "data_folder_check.h"
#include "engine/faults.h"
#include "kill_round.h"
#include "platform/files.h"
#include "platform/prefs_store.h"

namespace fs = std::filesystem;

namespace {

// Player and checker both build their driver from this, so they share one settings file.
Driver::Options OptionsFor(const fs::path& dataDir, unsigned seed) {
    // The settings lie beside the data folder, as a player's would.
    const fs::path settings = dataDir.parent_path() / "settings.json";
    // Written only when missing, so what one player stores in its settings is there for the next.
    if (!fs::exists(settings)) Files::Write(settings, "{}");
    Driver::Options options;
    options.dataDir = dataDir;
    options.settingsFile = settings;
    options.seed = seed;
    return options;
}

/// Plays until it is killed.
int Play(const fs::path& dataDir, unsigned seed) {
    Driver driver(OptionsFor(dataDir, seed));
    driver.Step(2);
    PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
    // The parent waits for this very line and counts its delay from here; `endl` flushes it, as
    // output to a pipe would otherwise sit in the buffer.
    std::cout << "ready" << std::endl;
    CrashPlayer player(driver, seed);
    // There is no way out but the kill or an exception, which `main` turns into status 2.
    for (;;) player.PlayRound();
}

/// Prints "temporaries board blocks" and fails with the problems on standard error.
int Check(const fs::path& dataDir) {
    // Has to come before the driver exists, because the start changes the folder that is being
    // judged.
    const FolderBefore before = CheckFilesWhole(dataDir);
    std::vector<std::string> problems = before.problems;
    {
        // The inner block ends the game before the result is printed, so the driver is already
        // gone when the parent reads the line.
        Driver driver(OptionsFor(dataDir, 1));
        for (const std::string& problem : CheckResumed(driver, before)) problems.push_back(problem);
        for (const std::string& fault : Faults::Take()) problems.push_back("a fault: " + fault);
    }
    // The round reads this line back as three numbers; a `bool` prints as 0 or 1. It is printed
    // even when there are problems.
    std::cout << before.temporaries << ' ' << before.savedBoard.has_value() << ' ' << before.savedBlocks.has_value()
              << std::endl;
    for (const std::string& problem : problems) std::cerr << "crash check: " << problem << "\n";
    // Status 1 means findings, while an exception on the way ends in 2; the round takes either for
    // a failure.
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Kills the game at random moments and checks what it leaves behind.");
    KillRound round;
    // A fresh seed by default, which `--seed` replaces during parsing.
    round.seed = std::random_device()();
    bool keep = false;
    app.add_option("--kills", round.kills, "How many times to kill the game");
    app.add_option("--seed", round.seed, "Of the kills' moments and of the players");
    app.add_flag("--keep", keep, "Keep the data folder at the end");
    fs::path dataDir;
    unsigned playerSeed = 1;
    CLI::App* play = app.add_subcommand("play", "Play until killed (started by the round)");
    play->add_option("--data-dir", dataDir)->required();
    // Separate from the `--seed` of the round: given after `play`, it sets the player's seed
    // alone.
    play->add_option("--seed", playerSeed);
    CLI::App* check = app.add_subcommand("check", "Check a data folder and resume from it (started by the round)");
    check->add_option("--data-dir", dataDir)->required();
    CLI11_PARSE(app, argc, argv);

    try {
        // The subcommands are handled before any round is set up, since the round starts this same
        // program for its children.
        if (*play) return Play(dataDir, playerSeed);
        if (*check) return Check(dataDir);
    } catch (const std::exception& error) {
        std::cerr << "crash: " << error.what() << std::endl;
        return 2;
    }

    std::cout << "crash: seed " << round.seed << std::endl;
    // The process id keeps two runs at the same time in folders of their own. The settings file
    // lands in here too, beside "data", and goes with the folder.
    round.work = fs::temp_directory_path() / ("pelgrove-crash-" + std::to_string(getpid()));
    fs::create_directories(round.work);
    // On Linux this link names the running executable, so the children are the same program
    // whatever the working directory or `argv[0]`.
    const KillReport report = RunKillRound(fs::read_symlink("/proc/self/exe"), round);
    std::cout << "crash: " << report.kills << " kills, " << report.midWrite << " of them in the middle of a write; "
              << report.withBoard << " saved jigsaw boards and " << report.withBlocks << " block games resumed"
              << std::endl;
    if (!report.failure.empty()) {
        std::cerr << "crash: " << report.failure << "\ncrash: the data folder is kept in " << round.work
                  << "\ncrash: replay with --seed " << round.seed << std::endl;
        // Returns ahead of the removal below, so a failed run keeps its folder even without
        // `--keep`.
        return 1;
    }
    if (!keep) fs::remove_all(round.work);
    return 0;
}
