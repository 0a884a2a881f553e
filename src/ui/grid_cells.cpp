/*
 * Splits the scroll view's width into columns, less 10 units per gap; a zero-width template keeps
 * its own height.
 */
#include "ui/grid_cells.h"

namespace GridCells {

Vec2 CellSize(float scrollViewWidth, float screenWidth, Vec2 templateSize) {
    const float width = screenWidth >= WIDE_SCREEN ? (scrollViewWidth - 20) / 3 : (scrollViewWidth - 10) / 2;
    const float height = templateSize.x > 0 ? templateSize.y * width / templateSize.x : templateSize.y;
    return {width, height};
}

}  // namespace GridCells
