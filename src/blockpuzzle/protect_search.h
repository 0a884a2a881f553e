#pragma once

#include <bitset>
#include <climits>
#include <optional>

#include "blockpuzzle/cell_mask.h"
#include "blockpuzzle/shape_catalogue.h"

/// The search that deals a piece to keep the board smooth: among the shapes not dealt last time, the one whose best
/// placement leaves the lowest edge score. One deal runs it for several boxes on a board of its own, on which each
/// chosen piece is placed at its best origin and the lines it completes are emptied; pieces drawn by chance are not.
class ProtectSearch {
public:
    using ShapeSet = std::bitset<ShapeCatalogue::COUNT>;

    struct Placement {
        int score = INT_MAX;
        int x = -1;
        int y = -1;
        bool Found() const { return x >= 0; }
    };

    struct Pick {
        int shapeIdx = -1;
        int x = -1;
        int y = -1;
    };

    explicit ProtectSearch(CellMask::Mask board) : board(board) {}

    /// The best origin of one shape on the search's board: lowest score, and of equal ones the lowest row, then the
    /// leftmost. Not found when it fits nowhere.
    Placement TryShape(int shapeIdx) const;

    /// The smoothest shape outside `skip` (the lowest index among equals), which is then placed on the search's
    /// board. None when no shape fits.
    std::optional<Pick> PickShape(const ShapeSet& skip);

    CellMask::Mask Board() const { return board; }

private:
    CellMask::Mask board;
};
