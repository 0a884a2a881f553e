/*
 * Keeps pieces, groups and locked cells in step through one shared index, which is also the number
 * of a piece's home cell. Each piece starts as a group of its own; merging rewrites membership,
 * and the group setters then reach every member through any one of them.
 */
#include "jigsaw/board_model.h"

#include <cassert>

BoardModel::BoardModel(const BoardGeometry& geometry_) : geometry(geometry_) {
    const int side = geometry.Side();
    pieces.resize(geometry.PieceCount());
    groupOf.resize(pieces.size());
    groups.resize(pieces.size());
    locked.assign(pieces.size(), 0);
    for (int i = 0; i < Count(); ++i) {
        pieces[i].x = i % side;
        pieces[i].y = i / side;
        groupOf[i] = i;
        groups[i] = {i};
    }
}

std::optional<int> BoardModel::At(int x, int y) const {
    const int side = geometry.Side();
    // Without the column test, (8, 0) on a side of 8 would pass for piece 8, which is (0, 1).
    if (x < 0 || y < 0 || x >= side || y >= side) return std::nullopt;
    return x + y * side;
}

std::optional<int> BoardModel::IndexOfId(int id) const {
    if (id < 0) return std::nullopt;
    return At(ShardIdColumn(id), ShardIdRow(id));
}

// Only membership changes here; positions, angles and placements must already agree.
void BoardModel::MergeGroups(int into, int other) {
    const int kept = groupOf[into], absorbed = groupOf[other];
    // Besides saving work, this keeps the loop from appending to the very list it walks.
    if (kept == absorbed) return;
    std::vector<int>& members = groups[kept];
    for (const int member : groups[absorbed]) {
        members.push_back(member);
        groupOf[member] = kept;
    }
    groups[absorbed].clear();
    groups[absorbed].shrink_to_fit();
}

void BoardModel::MoveGroupTo(int index, Vec2 target) {
    // Taken before the loop, because the loop moves this piece too.
    const Vec2 displacement = target - pieces[index].position;
    for (const int member : Group(index)) pieces[member].position += displacement;
}

void BoardModel::SetGroupPlacement(int index, Placement placement) {
    for (const int member : Group(index)) pieces[member].placement = placement;
}

void BoardModel::SetGroupAngle(int index, int angle) {
    for (const int member : Group(index)) pieces[member].angle = angle;
}

void BoardModel::LockGroup(int index) {
    for (const int member : Group(index)) {
        BoardPiece& piece = pieces[member];
        piece.placement = Placement::Locked;
        char& cell = locked[member];
        assert(!cell && "a locked piece is never tested again");
        // Counting a cell once keeps AllLocked exact.
        if (!cell) ++lockedCount;
        cell = 1;
    }
}
