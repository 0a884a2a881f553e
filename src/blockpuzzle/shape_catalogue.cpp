/*
 * Holds the fixed list of shapes and answers where each fits. The designed cells are prepared
 * once, on first use, into sorted offsets, a mask and a size, which the queries then share. An
 * index outside the list yields an empty or false answer instead of an error.
 */
#include "blockpuzzle/shape_catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ShapeCatalogue {
namespace {

using List = std::vector<Offset>;

// As designed: the order within a shape matters only among cells of one row, which the sort below keeps.
const std::array<List, COUNT> DESIGNED{{
    {{0, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
    {{1, 0}, {2, 0}, {0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {0, 1}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {0, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}},
    {{0, 0}, {1, 0}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 1}, {0, 2}},
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{1, 0}, {0, 1}, {1, 1}, {1, 2}},
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 1}, {1, 2}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
    {{1, 0}, {0, 1}, {1, 1}, {0, 2}},
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{1, 0}, {1, 1}, {0, 2}, {1, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
    {{1, 0}, {0, 0}, {0, 1}, {0, 2}},
    {{2, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {1, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}},
    {{0, 0}, {0, 1}, {0, 2}, {1, 2}},
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}},
}};

struct Shape {
    List offsets;
    // The cells with the origin at (0, 0), so that Fits can move the whole shape with one shift.
    CellMask::Mask atOrigin = 0;
    int width = 0;
    int height = 0;
};

const std::array<Shape, COUNT>& Shapes() {
    static const std::array<Shape, COUNT> shapes = [] {
        std::array<Shape, COUNT> made;
        for (int i = 0; i < COUNT; ++i) {
            Shape& shape = made[i];
            shape.offsets = DESIGNED[i];
            // Highest row first, with the designed order kept within a row: (0,0) (0,1) (0,2)
            // (1,2) (2,2) becomes (0,2) (1,2) (2,2) (0,1) (0,0).
            std::ranges::stable_sort(shape.offsets, std::greater{}, &Offset::y);
            for (const Offset& offset : shape.offsets) {
                shape.atOrigin |= CellMask::Cell(offset.x, offset.y);
                // The largest offset plus one is the size, which holds because the designed
                // offsets are never negative.
                shape.width = std::max(shape.width, offset.x + 1);
                shape.height = std::max(shape.height, offset.y + 1);
            }
        }
        return made;
    }();
    return shapes;
}

}  // namespace

bool IsShape(int shapeIdx) {
    return shapeIdx >= 0 && shapeIdx < COUNT;
}

std::span<const Offset> Offsets(int shapeIdx) {
    if (!IsShape(shapeIdx)) return {};
    // The span points into the static table, so it stays valid after the call.
    return Shapes()[shapeIdx].offsets;
}

int Width(int shapeIdx) {
    return IsShape(shapeIdx) ? Shapes()[shapeIdx].width : 0;
}
int Height(int shapeIdx) {
    return IsShape(shapeIdx) ? Shapes()[shapeIdx].height : 0;
}

bool Fits(int shapeIdx, CellMask::Mask taken, int x, int y) {
    if (!IsShape(shapeIdx) || x < 0 || y < 0) return false;
    const Shape& shape = Shapes()[shapeIdx];
    // Must come before the shift, which would carry cells over the right edge into the next row:
    // shape 7, two cells wide, at x = 7 would also test the first cell of the row above.
    if (x + shape.width > CellMask::SIDE || y + shape.height > CellMask::SIDE) return false;
    return (taken & (shape.atOrigin << CellMask::Index(x, y))) == 0;
}

// Cells that fall off the board are left out, and taken cells are not considered; a caller that
// needs a legal placement asks Fits first.
CellMask::Mask At(int shapeIdx, int x, int y) {
    CellMask::Mask cells = 0;
    for (const Offset& offset : Offsets(shapeIdx)) {
        if (CellMask::OnBoard(x + offset.x, y + offset.y)) cells |= CellMask::Cell(x + offset.x, y + offset.y);
    }
    return cells;
}

bool FitsAnywhere(int shapeIdx, CellMask::Mask taken) {
    for (int x = 0; x < CellMask::SIDE; ++x) {
        for (int y = 0; y < CellMask::SIDE; ++y) {
            // The first fit ends the search, so only a shape that fits nowhere costs a full pass
            // over the board.
            if (Fits(shapeIdx, taken, x, y)) return true;
        }
    }
    return false;
}

}  // namespace ShapeCatalogue
