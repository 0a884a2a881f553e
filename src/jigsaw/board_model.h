#pragma once

#include <optional>
#include <vector>

#include "jigsaw/board_geometry.h"

/// Which node holds a piece, and so what may happen to it.
enum class Placement {
    Tray,     ///< In a tray row.
    Stash,    ///< In the tray but hidden while the frame is played first.
    Dragged,  ///< Under the finger, with its whole group.
    Loose,    ///< On the board.
    Locked,   ///< At home for good.
};

struct BoardPiece {
    int x = 0;  ///< The home cell.
    int y = 0;
    /// In the board node's frame; meaningful on the board, locked, and while dragged.
    Vec2 position{0, 0};
    int angle = 0;  ///< 0, 90, 180 or 270, anticlockwise.
    Placement placement = Placement::Tray;

    bool InTray() const { return placement == Placement::Tray || placement == Placement::Stash; }
};

/// The pieces of one game without their nodes: where each lies and how it is turned, the groups they have joined into
/// and the cells locked so far. Pieces are numbered in the order they are made, row by row from the bottom, so the
/// piece of cell (x, y) is number x + y * side.
///
/// A group lists its members in the order they joined; it never shrinks, and all members share one angle and lie at
/// exact grid offsets from each other.
class BoardModel {
public:
    explicit BoardModel(const BoardGeometry& geometry);

    const BoardGeometry& Geometry() const { return geometry; }
    int Count() const { return int(pieces.size()); }
    const BoardPiece& Piece(int index) const { return pieces[index]; }
    BoardPiece& Piece(int index) { return pieces[index]; }

    /// None for a cell off the board.
    std::optional<int> At(int x, int y) const;
    std::optional<int> IndexOfId(int id) const;
    int IdOf(int index) const { return ShardId(pieces[index].x, pieces[index].y); }

    const std::vector<int>& Group(int index) const { return groups[groupOf[index]]; }
    bool SameGroup(int a, int b) const { return groupOf[a] == groupOf[b]; }
    /// `other`'s group joins `into`'s, behind its members.
    void MergeGroups(int into, int other);

    /// Moves the group rigidly so that this piece lies at `target`.
    void MoveGroupTo(int index, Vec2 target);
    void SetGroupPlacement(int index, Placement placement);
    void SetGroupAngle(int index, int angle);

    /// Every member goes home for good and its cell counts as locked.
    void LockGroup(int index);
    bool IsCellLocked(int x, int y) const { return locked[x + y * geometry.Side()]; }
    int LockedCount() const { return lockedCount; }
    bool AllLocked() const { return lockedCount == Count(); }

private:
    BoardGeometry geometry;
    std::vector<BoardPiece> pieces;
    std::vector<int> groupOf;  // Into `groups`; a merge leaves the absorbed group empty.
    std::vector<std::vector<int>> groups;
    std::vector<char> locked;
    int lockedCount = 0;
};
