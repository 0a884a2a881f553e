/*
 * Keeps one saved game per mode as a text file in the data folder; writing, reading and removing
 * all get their path from PathFor, so they cannot disagree about it.
 */
#include "blockpuzzle/block_game_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/json.h"

namespace BlockGameFile {

Files::Path PathFor(std::string_view gameMode) {
    std::string mode(gameMode);
    // Modes that differ only in case share one file.
    std::ranges::transform(mode, mode.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Files::Join(Files::DataDir(), fmt::format("game-state-{}-8x8.txt", mode));
}

void Write(std::string_view gameMode, const JsonValue& state) {
    Files::Write(PathFor(gameMode), state.ToJson());
}

std::optional<std::string> Read(std::string_view gameMode) {
    return Files::ReadIfExists(PathFor(gameMode));
}

void Remove(std::string_view gameMode) {
    Files::Remove(PathFor(gameMode));
}

}  // namespace BlockGameFile
