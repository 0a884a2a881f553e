/*
 * Finds the full rows and columns of a board mask and turns them back into cells.
 */
#include "blockpuzzle/cell_mask.h"

#include <bit>

namespace CellMask {

int FullLines::Count() const {
    return std::popcount(columns) + std::popcount(rows);
}

// Cells are joined by OR, so one where two lines cross counts once: a row and a column give 15
// cells, not 16.
Mask FullLines::Cells() const {
    Mask cells = 0;
    for (int i = 0; i < SIDE; ++i) {
        if (columns & (1 << i)) cells |= Column(i);
        if (rows & (1 << i)) cells |= Row(i);
    }
    return cells;
}

FullLines FindFullLines(Mask taken) {
    FullLines lines;
    for (int i = 0; i < SIDE; ++i) {
        if ((taken & Column(i)) == Column(i)) lines.columns |= static_cast<std::uint8_t>(1 << i);
        if ((taken & Row(i)) == Row(i)) lines.rows |= static_cast<std::uint8_t>(1 << i);
    }
    return lines;
}

}  // namespace CellMask
