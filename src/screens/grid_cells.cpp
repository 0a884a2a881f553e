/*
 * Sizes grid cells and top entries in their template's proportions, and shortens long pack names.
 */
#include "screens/grid_cells.h"

#include <cmath>

#include "platform/unicode.h"

namespace GridCells {

Vec2 CellSize(float scrollWidth, float rootWidth, Vec2 templateSize) {
    // The 20 or 10 units are the gaps between columns: a scroll width of 620 gives three cells of
    // 200, or two of 305.
    float width = rootWidth >= THREE_COLUMN_WIDTH ? (scrollWidth - 20) / 3 : (scrollWidth - 10) / 2;
    return {width, width * templateSize.y / templateSize.x};
}

TopEntry EntryOnTop(float scrollWidth, Vec2 entrySize) {
    float height = scrollWidth * entrySize.y / entrySize.x;
    return {{scrollWidth, height}, std::floor(height) + TOP_MARGIN};
}

std::string CutPackName(std::string_view name) {
    if (Unicode::Utf16Length(name) <= NAME_UNITS) return std::string(name);
    // The dots come on top of the limit, so a cut name may be up to NAME_UNITS + 3 units long.
    return Unicode::Utf16Prefix(name, NAME_UNITS) + "...";
}

}  // namespace GridCells
