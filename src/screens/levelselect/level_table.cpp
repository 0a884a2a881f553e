/*
 * Turns a piece-count text such as "6x6" into its selector index, and through that index into a
 * board size and zoom limit. The selector texts, the sides and the zoom limits are parallel
 * arrays, so an entry added, removed or moved in one has to change in all three, along with COUNT.
 * The remaining functions derive sprite names, coin awards and progress texts from plain values
 * and keep no state.
 */
#include "screens/levelselect/level_table.h"

#include <algorithm>

#include "core/global_store.h"

namespace LevelTable {
namespace {

constexpr std::array<float, COUNT> MAX_SCALES{1.5f, 1.5f, 2, 2, 2,    2,    2.5f, 2.5f,
                                              2.5f, 3,    3, 3, 3.5f, 3.5f, 3.5f, 3.5f};
// A list shorter than COUNT would still compile, with zeros filling the end, and those would
// become boards without pieces.
constexpr std::array<int, COUNT> SIDES{4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 17, 18, 20, 26, 30};
constexpr std::array<std::string_view, 5> SHAPE_SUFFIXES{"_normal", "_classic", "_cartoon", "_leaf", "_block"};

}  // namespace

const std::array<std::string_view, COUNT> levelCheckList{"4x4",   "5x5",   "6x6",   "7x7",   "8x8",   "9x9",
                                                         "10x10", "11x11", "12x12", "14x14", "16x16", "17x17",
                                                         "18x18", "20x20", "26x26", "30x30"};

std::optional<int> IndexOf(std::string_view desc) {
    // The match is exact: "6X6" or "6 x 6" is not found.
    const auto found = std::find(levelCheckList.begin(), levelCheckList.end(), desc);
    if (found == levelCheckList.end()) return std::nullopt;
    return static_cast<int>(found - levelCheckList.begin());
}

std::optional<LevelInfo> GetLevelInfo(std::string_view desc) {
    const std::optional<int> index = IndexOf(desc);
    if (!index) return std::nullopt;
    const int side = SIDES[static_cast<std::size_t>(*index)];
    // "12x12" has index 8, which gives a 12 by 12 board with a zoom limit of 2.5.
    return LevelInfo{side, side, MAX_SCALES[static_cast<std::size_t>(*index)]};
}

std::string_view ShapeSuffix(int shape) {
    if (shape < 0 || shape >= static_cast<int>(SHAPE_SUFFIXES.size())) return SHAPE_SUFFIXES[0];
    return SHAPE_SUFFIXES[static_cast<std::size_t>(shape)];
}

std::string GridMaskName(std::string_view desc, int shape) {
    return "grid_" + std::string(desc) + std::string(ShapeSuffix(shape));
}

std::string GridMaskSprite(std::string_view desc, int shape) {
    return "images/" + GridMaskName(desc, shape);
}

int Award(std::string_view desc, bool rotate, int rotateFactor, bool pictureOff, int pictureOffFactor) {
    const auto base = GlobalStore::MapAwardLevel.find(desc);
    // The factors multiply each other: a base of 5 with factors 2 and 3, both options on, gives
    // 30.
    int award = base == GlobalStore::MapAwardLevel.end() ? 1 : base->second;
    if (rotate) award *= rotateFactor;
    if (pictureOff) award *= pictureOffFactor;
    return award;
}

std::optional<std::string> ProgressText(int doneCount, int width, int height) {
    const int pieces = width * height;
    if (pieces <= 0) return std::nullopt;
    // Multiplying before the integer division keeps the fraction: 35 of 36 pieces give 3500 / 36 =
    // 97, where dividing first would give 0.
    return std::to_string(doneCount * 100 / pieces) + "%";
}

}  // namespace LevelTable
