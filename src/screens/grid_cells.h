#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

/// What the menus' grid screens share: how big a cell is, and how a pack's name fits on one.
namespace GridCells {

/// A screen at least this wide in canvas units puts three cells in a row, a narrower one two.
inline constexpr float THREE_COLUMN_WIDTH = 1320;
/// The space above the first cell when no entry lies on top.
inline constexpr float TOP_MARGIN = 10;
/// UTF-16 units of a pack name that a tile shows before it cuts it.
inline constexpr int NAME_UNITS = 18;

/// The cells fill the scroll view's width with a gap of 10 and keep the template's aspect ratio.
Vec2 CellSize(float scrollWidth, float rootWidth, Vec2 templateSize);

/// An entry that spans the scroll view's width above the cells, at its own aspect ratio, and the grid's top margin
/// that keeps the cells below it.
struct TopEntry {
    Vec2 size;
    float topMargin = TOP_MARGIN;
};
TopEntry EntryOnTop(float scrollWidth, Vec2 entrySize);

/// The first 18 UTF-16 units and "...", or the whole name when it fits.
std::string CutPackName(std::string_view name);

}  // namespace GridCells
