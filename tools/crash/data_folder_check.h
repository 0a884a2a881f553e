// What a game killed at any moment must leave in its data folder: every file whole, and a board that resumes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Driver;

/// The files of the data folder as they lay before the next start.
struct FolderBefore {
    int temporaries = 0;  ///< Half-written files beside their targets, for the next start to sweep away.
    std::optional<std::string> savedBoard;   ///< The crash puzzle's saved board.
    std::optional<std::string> savedBlocks;  ///< The unfinished block game.
    std::vector<std::string> problems;       ///< A file that is not whole, each with its name.
};

/// Reads every file of the folder by the kind that its name gives, without starting the game.
FolderBefore CheckFilesWhole(const std::filesystem::path& dataDir);

/// After the next start: no temporaries left, and the saved board and block game come back as they were saved.
std::vector<std::string> CheckResumed(Driver& driver, const FolderBefore& before);
