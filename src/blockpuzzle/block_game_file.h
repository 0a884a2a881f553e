#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

class JsonValue;

/// Where the one unfinished block game of a mode lies: "game-state-<mode>-8x8.txt" in the data folder. Writes replace
/// the file whole or not at all. Every operation throws `FileError` when the disk fails.
namespace BlockGameFile {

Files::Path PathFor(std::string_view gameMode);

void Write(std::string_view gameMode, const JsonValue& state);

/// None when there is no saved game.
std::optional<std::string> Read(std::string_view gameMode);

/// A missing file is no error.
void Remove(std::string_view gameMode);

}  // namespace BlockGameFile
