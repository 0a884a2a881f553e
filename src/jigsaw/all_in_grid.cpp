/*
 * Computes a piece's place from its index alone, with no stored state: VisibleAllInArea gives the
 * free area, and AllInTarget derives columns, rows and steps from it anew on each call.
 */
#include "jigsaw/all_in_grid.h"

#include <algorithm>
#include <cmath>

#include "core/const.h"

namespace {

constexpr float widestStepInCells = 1.2166667f;

}  // namespace

Vec2 AllInTarget(int idx, int count, const AllInArea& area, float gridSize) {
    const float w = area.right - area.left, h = area.top - area.bottom;
    // Columns follow the area's proportions: 12 pieces in an area 4 wide and 3 high give sqrt(12 /
    // 0.75) = 4.
    int cols = int(std::floor(std::sqrt(float(count) / (h / w)) + 0.5f));
    // A tall, narrow area can round to 0 columns, and the row count divides by this.
    if (cols <= 0) cols = 1;
    // One row more than needed when the count fills its rows: the grid sits a little high, as players know it.
    const int rows = count / cols + 1;
    const float widest = gridSize * widestStepInCells;
    const float stepX = cols == 1 ? 0 : std::min(widest, w / float(cols - 1));
    const float stepY = rows == 1 ? 0 : std::min(widest, h / float(rows - 1));
    const int c = idx % cols, r = idx / cols;
    return {(area.left + area.right) / 2 - stepX * float(cols - 1) / 2 + stepX * float(c),
            (area.top + area.bottom) / 2 + stepY * float(rows - 1) / 2 - stepY * float(r)};
}

AllInArea VisibleAllInArea(Vec2 borderLeftBottom, Vec2 borderRightTop, float boardScale, float topBarHeight,
                           float trayHeight, float trayOffset, float gridSize) {
    const float half = gridSize * Const::SHARD_GRID_FACTOR / 2;
    // Dividing by the zoom turns heights into board units: a bar of 100 covers 200 at zoom 0.5.
    return {borderLeftBottom.x + half, borderRightTop.x - half, borderRightTop.y - topBarHeight / boardScale - half,
            borderLeftBottom.y + trayHeight / boardScale + half - trayOffset};
}
