// Starts the game in a process of its own, kills it with SIGKILL at a random moment, and has a fresh process check
// the data folder and resume from it; so many times over.
#pragma once

#include <filesystem>
#include <string>

struct KillRound {
    int kills = 20;
    unsigned seed = 1;
    std::filesystem::path work;  ///< Holds the data folder and the logs of the last kill.
    int reportEvery = 100;       ///< Kills between two lines of progress on standard output.
};

struct KillReport {
    int kills = 0;
    int midWrite = 0;     ///< Kills that left a file half-written beside its target.
    int withBoard = 0;    ///< Checks that found a saved jigsaw board and resumed it.
    int withBlocks = 0;   ///< Likewise for the block game.
    std::string failure;  ///< Empty when all went well.
};

/// `program` is this tool, started again for each player and each check.
KillReport RunKillRound(const std::filesystem::path& program, const KillRound& round);
