#pragma once

#include <vector>

#include "jigsaw/board_model.h"

/// What a dropped group does on the board: it is kept within reach of the picture, locks when one of its pieces lies
/// close to its home, unturned, or else joins the first fitting neighbour that lies close to where it belongs.

/// The drop range: how far beyond the picture's edge, in board units, a dropped group's piece centres may lie.
inline constexpr float dropRangeBeyondPicture = 256;

/// Where the dropped piece `index` must go so that every centre of its group lies within the drop range.
Vec2 DropTargetInRange(const BoardModel& model, int index);

/// Where a piece turned by `angle` lies relative to its neighbour one grid step (dirX, dirY) away in the picture.
Vec2 NeighbourOffset(int angle, int dirX, int dirY, float gridSize);

struct SnapOutcome {
    enum class Kind { Nothing, Locked, Joined };
    Kind kind = Kind::Nothing;
    int piece = -1;      ///< The member that locked, or that met its neighbour.
    int neighbour = -1;  ///< For a join: the piece met, whose group stayed in place.
};

/// The test after a drop, over the group of a piece on the board: one lock pass over the group and, when nothing
/// locked, one join pass. It moves, locks and merges in the model. A group no longer on the board (lifted, sent to the
/// tray or locked since it was dropped) is not tested. `tolerance` is compared strictly.
SnapOutcome CheckOnBoard(BoardModel& model, int index, float tolerance);

/// The snap tolerance for a magnetic strength: a share of the piece's image.
inline float SnapTolerance(const BoardGeometry& geometry, float magnetic) {
    return geometry.ShardSize() * magnetic;
}

/// The connected region of locked cells that holds the locked piece `index`, that piece first.
std::vector<int> LockedRegion(const BoardModel& model, int index);
