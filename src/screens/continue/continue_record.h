#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "jigsaw/game_records.h"

/// Reading back what a game left for the continue prompt, and the saved progress of a board.

namespace ContinueRecord {

/// None for an empty text or JSON null. Throws `JsonError` for a text that is no JSON, lacks a required member or
/// holds one of the wrong kind; the daily members are read only when present.
std::optional<LastGameInfo> Read(std::string_view text);

/// The "done-count" of a saved board's text, or none when it has none or is no JSON.
std::optional<int> DoneCount(std::string_view boardText);

/// The progress of a picture's board as the menus show it, read from the save files: none without a board, a
/// "done-count" or a known board size.
std::optional<std::string> SavedProgress(const std::string& packId, const std::string& photoId,
                                         const PuzzleOptions& options);

/// The options last used on a picture, from its options file; none when there is none or it is unreadable.
std::optional<PuzzleOptions> LastOptions(const std::string& packId, const std::string& photoId);

}  // namespace ContinueRecord
