#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// The piece counts a player can choose, the boards they make, and what the setup screen derives from a choice: the
/// grid-mask sprite, the coin award and the saved progress figure.

struct LevelInfo {
    int boardGridWidth = 0;
    int boardGridHeight = 0;
    float boardMaxScale = 1;  ///< The board's zoom limit.
};

namespace LevelTable {

inline constexpr int COUNT = 16;
/// The selector's items in order; a text's index is its place on the selector.
extern const std::array<std::string_view, COUNT> levelCheckList;

std::optional<LevelInfo> GetLevelInfo(std::string_view desc);
/// None for a text that is not on the selector: the selection then stays as it is.
std::optional<int> IndexOf(std::string_view desc);

/// "_normal", "_classic", "_cartoon", "_leaf", "_block"; any other shape is normal.
std::string_view ShapeSuffix(int shape);
/// "grid_6x6_leaf".
std::string GridMaskName(std::string_view desc, int shape);
/// The sprite of that name that the bake tool cut along the pieces' own curves.
std::string GridMaskSprite(std::string_view desc, int shape);

/// The base award of a piece count (1 when it has none), times the factors of the options that are on.
int Award(std::string_view desc, bool rotate, int rotateFactor, bool pictureOff, int pictureOffFactor);

/// "{0}%" of the pieces locked, rounded down; none for a board of no pieces.
std::optional<std::string> ProgressText(int doneCount, int width, int height);

}  // namespace LevelTable
