/*
 * Checks what happens when a jigsaw piece is let go on the board: it locks on its own cell, joins
 * a neighbour or stays where it is. Tests place pieces with Drop, usually let CheckOnBoard decide,
 * then read both the outcome and the model, because that call also moves, merges or locks pieces.
 * The later tests cover what surrounds the decision: group moves, the drop range, the region of
 * locked neighbours and the finished picture.
 */
#include "jigsaw/snap_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/vector_relational.hpp>

namespace {

// Both axes must be off by less than 0.001. It serves where sums of fractional cell sizes may
// round; EXPECT_EQ elsewhere asks for the exact value.
MATCHER_P(Near, expected, "") {
    return glm::all(glm::lessThan(glm::abs(arg - expected), Vec2(1e-3f)));
}

// A 6x6 board of shape 0: G = 170.67, ShardSize = 275.9, so the default tolerance is 69.
class SnapRules : public testing::Test {
protected:
    BoardModel model{*BoardGeometry::Make("6x6", 0)};
    const float tolerance = SnapTolerance(model.Geometry(), 0.25f);
    const float grid = model.Geometry().GridSize();

    int Drop(int x, int y, Vec2 position, int angle = 0) {
        const int index = *model.At(x, y);
        BoardPiece& piece = model.Piece(index);
        piece.position = position;
        piece.angle = angle;
        piece.placement = Placement::Loose;
        return index;
    }
    Vec2 Home(int x, int y) const { return model.Geometry().Home(x, y); }
};

TEST_F(SnapRules, APieceLocksOnlyWhenCloserThanTheToleranceAndUnturned) {
    struct Case {
        Vec2 offset;
        int angle;
        bool locks;
    };
    // The second case is 68.3 off on each axis, about 97 in a straight line, and still locks: the
    // tolerance of 69 bounds each axis by itself. Exactly 69 is already too far.
    const Case cases[] = {{{0, 0}, 0, true},          {{tolerance * 0.99f, -tolerance * 0.99f}, 0, true},
                          {{tolerance, 0}, 0, false}, {{0, -tolerance * 1.01f}, 0, false},
                          {{0, 0}, 90, false},        {{1, 1}, 270, false}};
    for (const Case& c : cases) {
        // A cell locked by one case must not reach the next, and Drop does not unlock cells.
        BoardModel fresh{model.Geometry()};
        std::swap(model, fresh);
        const int index = Drop(2, 3, Home(2, 3) + c.offset, c.angle);
        const SnapOutcome outcome = CheckOnBoard(model, index, tolerance);
        EXPECT_EQ(outcome.kind == SnapOutcome::Kind::Locked, c.locks) << c.offset.x << "," << c.offset.y;
        if (c.locks) {
            EXPECT_EQ(model.Piece(index).position, Home(2, 3));
            EXPECT_EQ(model.Piece(index).placement, Placement::Locked);
            EXPECT_TRUE(model.IsCellLocked(2, 3));
        }
    }
}

TEST_F(SnapRules, NeighboursJoinAtTheOffsetTurnedByTheirCommonAngle) {
    // At angle 90 the right-hand neighbour of a piece lies one cell above it.
    const int right = Drop(3, 2, {100, 100}, 90);
    const int piece = Drop(2, 2, {100 + 20, 100 - grid + 15}, 90);
    const SnapOutcome outcome = CheckOnBoard(model, piece, tolerance);
    ASSERT_EQ(outcome.kind, SnapOutcome::Kind::Joined);
    EXPECT_EQ(outcome.neighbour, right);
    EXPECT_EQ(model.Piece(piece).position, Vec2(100, 100 - grid));
    EXPECT_EQ(model.Piece(right).position, Vec2(100, 100));
    EXPECT_THAT(model.Group(right), testing::ElementsAre(piece, right));

    // A third piece with another angle does not join the group.
    const int other = Drop(1, 2, model.Piece(piece).position - Vec2(0, grid), 0);
    EXPECT_EQ(CheckOnBoard(model, other, tolerance).kind, SnapOutcome::Kind::Nothing);
}

TEST_F(SnapRules, TheFirstFitRightLeftUpDownJoinsAndMovesOnlyTheDroppedGroup) {
    const int left = Drop(1, 3, {-200, 0});
    const int right = Drop(3, 3, {-200 + 2 * grid + 10, 0});
    // Left asks for x = -29.33 and right for -19.33; the piece lies at -24.33, equally near both,
    // so the order of the tries decides.
    const int piece = Drop(2, 3, {-200 + grid + 5, 3});
    const SnapOutcome outcome = CheckOnBoard(model, piece, tolerance);
    ASSERT_EQ(outcome.kind, SnapOutcome::Kind::Joined);
    EXPECT_EQ(outcome.neighbour, right);
    EXPECT_EQ(model.Piece(piece).position, Vec2(-200 + grid + 10, 0));
    EXPECT_FALSE(model.SameGroup(piece, left));
    EXPECT_EQ(model.Piece(left).position, Vec2(-200, 0));
}

TEST_F(SnapRules, JoinedGroupsMoveAndLockAsOne) {
    const int a = Drop(0, 0, {0, 0});
    const int b = Drop(1, 0, {grid, 0});
    const int c = Drop(1, 1, {grid, grid});
    model.MergeGroups(a, b);
    model.MergeGroups(a, c);
    model.MergeGroups(b, c);  // Already one group: nothing changes.
    EXPECT_THAT(model.Group(c), testing::ElementsAre(a, b, c));

    // The target is meant for b; a and c shift by the same amount. Each piece is then (10, -10)
    // off its home, so checking c can lock all three.
    model.MoveGroupTo(b, Home(1, 0) + Vec2(10, -10));
    EXPECT_THAT(model.Piece(c).position - model.Piece(a).position, Near(Vec2(grid, grid)));
    const SnapOutcome outcome = CheckOnBoard(model, c, tolerance);
    EXPECT_EQ(outcome.kind, SnapOutcome::Kind::Locked);
    EXPECT_EQ(model.LockedCount(), 3);
    for (const int member : {a, b, c}) {
        EXPECT_THAT(model.Piece(member).position, Near(Home(model.Piece(member).x, model.Piece(member).y)));
    }
}

TEST_F(SnapRules, ATestMeetsNothingOnceTheGroupHasLeftTheBoard) {
    for (const Placement placement : {Placement::Dragged, Placement::Tray, Placement::Locked}) {
        BoardModel fresh{model.Geometry()};
        std::swap(model, fresh);
        const int index = Drop(4, 4, Home(4, 4));
        model.Piece(index).placement = placement;
        EXPECT_EQ(CheckOnBoard(model, index, tolerance).kind, SnapOutcome::Kind::Nothing);
        // Writing the placement directly does not count as a lock, so the count stays at 0 even
        // for Locked.
        EXPECT_EQ(model.LockedCount(), 0);
    }
    // Nor does a neighbour under another finger or in the tray take a join.
    const int lifted = Drop(1, 1, {0, 0});
    model.Piece(lifted).placement = Placement::Dragged;
    const int piece = Drop(0, 1, {-grid, 0});
    EXPECT_EQ(CheckOnBoard(model, piece, tolerance).kind, SnapOutcome::Kind::Nothing);
}

TEST_F(SnapRules, ADroppedGroupIsPushedBackWithinTheDropRange) {
    const float limit = 768 - grid / 2;
    const int a = Drop(0, 0, {-900, 0});
    const int b = Drop(1, 0, {-900 + grid, 0});
    model.MergeGroups(a, b);
    // The limit is 682.67. Piece a needs a shift of 217.33 to reach -682.67, and b, the piece
    // asked about, gets the same shift: -729.33 becomes -512.
    EXPECT_THAT(DropTargetInRange(model, b), Near(Vec2(-limit + grid, 0)));
    // Wider than the range: the group ends flush with the upper limit.
    model.Piece(b).position = {900, 900};
    // The call above moved nothing, so a is still at x = -900. Piece b is 217.33 too far on both
    // axes, which sends a to (-1117.33, -217.33), even further past the lower limit.
    EXPECT_THAT(DropTargetInRange(model, a), Near(Vec2(-900 - (900 - limit), -(900 - limit))));
    model.Piece(b).position = {0, 0};
    model.Piece(a).position = {-10, 0};
    EXPECT_EQ(DropTargetInRange(model, a), Vec2(-10, 0));
}

TEST_F(SnapRules, LockedNeighboursShineAsOneRegionFromTheNewPiece) {
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {4, 4}}) model.LockGroup(*model.At(x, y));
    // The region spreads from cell to cell: (2, 1) touches (2, 0), which leads to (1, 0) and (0,
    // 0), while (4, 4) has no locked neighbour.
    const int piece = Drop(2, 1, Home(2, 1));
    ASSERT_EQ(CheckOnBoard(model, piece, tolerance).kind, SnapOutcome::Kind::Locked);
    const std::vector<int> region = LockedRegion(model, piece);
    EXPECT_EQ(region.front(), piece);
    EXPECT_THAT(region, testing::UnorderedElementsAre(piece, *model.At(0, 0), *model.At(1, 0), *model.At(2, 0)));
}

TEST_F(SnapRules, ThePictureIsWholeWhenEveryCellHasLocked) {
    // Stops one short of Count, which leaves the piece of cell (5, 5) for a real drop.
    for (int i = 0; i + 1 < model.Count(); ++i) model.LockGroup(i);
    EXPECT_FALSE(model.AllLocked());
    const int last = Drop(5, 5, Home(5, 5) + Vec2(3, 3));
    CheckOnBoard(model, last, tolerance);
    EXPECT_TRUE(model.AllLocked());
}

}  // namespace
