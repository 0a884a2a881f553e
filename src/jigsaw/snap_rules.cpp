/*
 * Finds where a dropped group belongs and settles it there. The searches for a home or a neighbour
 * only read the model; CheckOnBoard then applies the first match, with locking tried before
 * joining. DropTargetInRange works out a position and leaves the move to its caller. LockedRegion
 * walks outwards over locked cells, whatever groups their pieces came from.
 */
#include "jigsaw/snap_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

struct Step {
    int dx;
    int dy;
};

// The join test looks this way round, so the first fit found is always the same one.
constexpr std::array<Step, 4> joinDirections{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

bool Near(Vec2 a, Vec2 b, float tolerance) {
    // Each axis is tested alone, so the reach is a square: with tolerance 10, an offset of (9, 9)
    // counts as near. A tolerance of 0 matches nothing.
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

std::optional<int> FindLock(const BoardModel& model, int index, float tolerance) {
    for (const int member : model.Group(index)) {
        const BoardPiece& piece = model.Piece(member);
        // One member close to home is enough, as the whole group is then moved by that member.
        if (piece.angle == 0 && Near(piece.position, model.Geometry().Home(piece.x, piece.y), tolerance)) return member;
    }
    return std::nullopt;
}

struct Join {
    int piece;
    int neighbour;
    Vec2 target;
};

std::optional<Join> FindJoin(const BoardModel& model, int index, float tolerance) {
    const float grid = model.Geometry().GridSize();
    for (const int member : model.Group(index)) {
        const BoardPiece& piece = model.Piece(member);
        for (const Step step : joinDirections) {
            const std::optional<int> neighbour = model.At(piece.x + step.dx, piece.y + step.dy);
            // A member of the same group must be passed over, as it already lies in its place and
            // would hide a real join.
            if (!neighbour || model.SameGroup(member, *neighbour)) continue;
            const BoardPiece& other = model.Piece(*neighbour);
            // A neighbour under another finger has no place on the board to meet.
            if (other.placement != Placement::Loose && other.placement != Placement::Locked) continue;
            if (other.angle != piece.angle) continue;
            // With a grid of 50, a neighbour at (100, 0) to the right expects the piece at (50,
            // 0). If both are turned by 90, the step points up and the piece belongs at (100,
            // -50).
            const Vec2 expected = other.position - NeighbourOffset(piece.angle, step.dx, step.dy, grid);
            if (Near(piece.position, expected, tolerance)) return Join{member, *neighbour, expected};
        }
    }
    return std::nullopt;
}

}  // namespace

Vec2 DropTargetInRange(const BoardModel& model, int index) {
    const float grid = model.Geometry().GridSize();
    const float half = BoardGeometry::pictureSide / 2;
    // The limits are measured from the centres of the outermost cells: a picture side of 1000 and
    // a grid of 100 would give -706 to 706.
    const float lo = grid / 2 - half - dropRangeBeyondPicture;
    const float hi = half - grid / 2 + dropRangeBeyondPicture;
    // Starting from the infinities lets the first member set both bounds.
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const int member : model.Group(index)) {
        low = glm::min(low, model.Piece(member).position);
        high = glm::max(high, model.Piece(member).position);
    }
    const Vec2 own = model.Piece(index).position;
    Vec2 target = own;
    // A group wider than the range ends flush with its upper limit.
    for (int axis = 0; axis < 2; ++axis) {
        // The shift is the overhang of the group's outermost member, applied to the dropped piece:
        // with a limit of -706 and a member at -750, the piece moves by 44.
        if (lo > low[axis]) target[axis] = own[axis] + (lo - low[axis]);
        if (hi < high[axis]) target[axis] = own[axis] - (high[axis] - hi);
    }
    return target;
}

Vec2 NeighbourOffset(int angle, int dirX, int dirY, float gridSize) {
    // A grid step turned anticlockwise by the angle.
    switch (angle) {
        case 90:
            return Vec2{float(-dirY), float(dirX)} * gridSize;
        case 180:
            return Vec2{float(-dirX), float(-dirY)} * gridSize;
        case 270:
            return Vec2{float(dirY), float(-dirX)} * gridSize;
        // Any angle but 90, 180 and 270 counts as unturned, so angles must already be reduced to
        // less than a full turn.
        default:
            return Vec2{float(dirX), float(dirY)} * gridSize;
    }
}

SnapOutcome CheckOnBoard(BoardModel& model, int index, float tolerance) {
    if (model.Piece(index).placement != Placement::Loose) return {};
    if (const std::optional<int> home = FindLock(model, index, tolerance)) {
        const BoardPiece& piece = model.Piece(*home);
        // Moves the group exactly home before locking it, so that the small offset the tolerance
        // allowed does not remain.
        model.MoveGroupTo(*home, model.Geometry().Home(piece.x, piece.y));
        model.LockGroup(*home);
        return {SnapOutcome::Kind::Locked, *home, -1};
    }
    if (const std::optional<Join> join = FindJoin(model, index, tolerance)) {
        // The move must come before the merge; afterwards the neighbour's pieces would belong to
        // the group being moved.
        model.MoveGroupTo(join->piece, join->target);
        model.MergeGroups(join->piece, join->neighbour);
        return {SnapOutcome::Kind::Joined, join->piece, join->neighbour};
    }
    return {};
}

std::vector<int> LockedRegion(const BoardModel& model, int index) {
    // The list is both the result and the queue of cells still to visit. The first piece is added
    // untested, so the caller must pass a locked one.
    std::vector<int> region{index};
    std::vector<char> seen(model.Count(), 0);
    seen[index] = 1;
    for (size_t next = 0; next < region.size(); ++next) {
        const BoardPiece& piece = model.Piece(region[next]);
        for (const Step step : {Step{-1, 0}, Step{1, 0}, Step{0, -1}, Step{0, 1}}) {
            const std::optional<int> neighbour = model.At(piece.x + step.dx, piece.y + step.dy);
            if (!neighbour || seen[*neighbour] || !model.IsCellLocked(piece.x + step.dx, piece.y + step.dy)) continue;
            // Marked when queued, not when visited, so a cell reached from two sides enters the
            // list once.
            seen[*neighbour] = 1;
            region.push_back(*neighbour);
        }
    }
    return region;
}
