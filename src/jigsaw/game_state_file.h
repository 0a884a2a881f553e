#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

/// The saved board of an unfinished puzzle: one JSON object whose members, named by piece id, give a position in the
/// board node's frame and an angle, followed by the clock, the count of locked pieces and the time of the save. Menus
/// read "done-count" for a picture's progress and the save-data store lists the files by "save-time".

/// The file's name for a picture and its options, such as "12-3-6-6-False-True.txt".
std::string GameStateKey(std::string_view packId, std::string_view photoId, int width, int height, bool rotate,
                         bool pictureOff);

struct SavedPiece {
    int id = 0;
    Vec2 position{0, 0};
    int angle = 0;
    bool locked = false;  ///< Counted in "done-count".
};

/// The file's text for the pieces on the board, in the order of the piece table.
std::string WriteGameState(std::span<const SavedPiece> pieces, float gameTime, std::int64_t saveTime);

/// What a saved board gives back. A corrupt member is left out and named in `error`; every readable piece and the
/// clock stand, since the next save rewrites the file from what was restored.
struct RestoredBoard {
    std::vector<SavedPiece> pieces;  ///< In the order of `ids`.
    std::optional<float> gameTime;
    std::optional<std::string> error;
};

/// Reads the members of the pieces in `ids` (the piece table's order). Coordinates must be finite reals and angles
/// one of the four turns, or the member counts as corrupt; ids that the file does not name stay in the tray.
RestoredBoard ReadGameState(std::string_view text, std::span<const int> ids);

/// Whether an angle is one of the four turns a piece can have.
constexpr bool IsQuarterTurn(int angle) {
    return angle == 0 || angle == 90 || angle == 180 || angle == 270;
}

/// Where a member of a turning group lies once a quarter turn anticlockwise about `pivot` is done.
Vec2 PositionAfterQuarterTurn(Vec2 position, Vec2 pivot);
