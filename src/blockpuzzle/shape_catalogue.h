#pragma once

#include <span>

#include "blockpuzzle/cell_mask.h"

/// The 37 pieces that the block game deals. A shape's index names it in the weights file, the tutorials and the saved
/// game, so the order never changes. Offsets are cells (x, y) with y up; every shape's smallest x and y are 0.
namespace ShapeCatalogue {

inline constexpr int COUNT = 37;

struct Offset {
    int x = 0;
    int y = 0;
    bool operator==(const Offset&) const = default;
};

/// The shape's cells, top row first and otherwise in their catalogue order, so that a piece built in this order draws
/// a lower block over the one above it. Empty for an index outside the catalogue.
std::span<const Offset> Offsets(int shapeIdx);

bool IsShape(int shapeIdx);

/// Its cells with the origin (its bottom-left corner) at (x, y); those that would fall off the board are left out,
/// so test `Fits` first.
CellMask::Mask At(int shapeIdx, int x, int y);

/// Whether every cell of the shape with its origin at (x, y) lies on the board and is free in `taken`.
bool Fits(int shapeIdx, CellMask::Mask taken, int x, int y);

/// Whether it fits anywhere.
bool FitsAnywhere(int shapeIdx, CellMask::Mask taken);

/// Its width and height in cells.
int Width(int shapeIdx);
int Height(int shapeIdx);

}  // namespace ShapeCatalogue
