/*
 * Tests the commands that act on many pieces at once: hiding the interior, taking single pieces
 * out, turning a group, and the check for a finished frame. They work on a BoardModel whose pieces
 * are addressed by index, and the tests set placements and groups by hand before each call.
 */
#include "jigsaw/tray_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jigsaw/snap_rules.h"

namespace {

class TrayCommands : public testing::Test {
protected:
    BoardModel model{*BoardGeometry::Make("4x4", 0)};
    const float grid = model.Geometry().GridSize();
};

TEST_F(TrayCommands, FrameFirstHidesTheInteriorInSlotOrder) {
    // On a 4x4 board the interior is 5, 6, 9 and 10.
    TrayRows rows{std::vector{9, 0, 5, 3}, std::vector{10, 12, 6}};
    // Row 0 is read before row 1, and the frame pieces left behind keep their order.
    EXPECT_THAT(TakeInteriorPieces(rows, model), testing::ElementsAre(9, 5, 10, 6));
    EXPECT_THAT(rows[0], testing::ElementsAre(0, 3));
    EXPECT_THAT(rows[1], testing::ElementsAre(12));
}

TEST_F(TrayCommands, TheFrameIsDoneWhenItsCellsLockOrEachEdgePieceHasJoined) {
    const std::vector<int> edge{0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15};
    EXPECT_FALSE(FrameIsDone(model));
    // Six pairs are enough: each edge piece needs a partner, not one group for the whole frame.
    // MergeGroups accepts 4 and 7 though they are not adjacent.
    for (size_t i = 0; i + 1 < edge.size(); i += 2) model.MergeGroups(edge[i], edge[i + 1]);
    EXPECT_TRUE(FrameIsDone(model));

    BoardModel locking{model.Geometry()};
    for (const int index : edge) locking.LockGroup(index);
    EXPECT_TRUE(FrameIsDone(locking));
    BoardModel almost{model.Geometry()};
    // Starting at 1 leaves piece 0 neither locked nor joined.
    for (size_t i = 1; i < edge.size(); ++i) almost.LockGroup(edge[i]);
    EXPECT_FALSE(FrameIsDone(almost));
}

TEST_F(TrayCommands, AllOutTakesOnlyLoosePiecesThatStandAlone) {
    for (const int i : {1, 2, 3, 4, 5}) model.Piece(i).placement = Placement::Loose;
    model.MergeGroups(2, 3);
    model.Piece(5).placement = Placement::Locked;
    model.Piece(6).placement = Placement::Stash;
    model.Piece(7).placement = Placement::Dragged;
    EXPECT_THAT(PiecesForAllOut(model), testing::ElementsAre(1, 4));
}

TEST_F(TrayCommands, ATapTurnsTheGroupAboutThePieceAndFourTurnsBringItBack) {
    model.Piece(0).position = {10, 20};
    model.Piece(1).position = {10 + grid, 20};
    model.Piece(0).placement = model.Piece(1).placement = Placement::Loose;
    model.MergeGroups(0, 1);
    EXPECT_EQ(TurnGroup(model, 0), 90);
    // The offset (grid, 0) turned by 90 is (0, grid), with piece 0 as the fixed pivot.
    EXPECT_EQ(model.Piece(1).position, Vec2(10, 20 + grid));
    EXPECT_EQ(model.Piece(1).angle, 90);
    // The turned pair still fits: a third piece next to it joins at the turned offset.
    model.Piece(2).placement = Placement::Loose;
    model.Piece(2).angle = 90;
    model.Piece(2).position = {10 + 4, 20 + 2 * grid - 3};
    EXPECT_EQ(CheckOnBoard(model, 2, SnapTolerance(model.Geometry(), 0.25f)).kind, SnapOutcome::Kind::Joined);
    // With the first turn these make four, and the angle wraps from 270 to 0, not 360.
    for (int turn = 0; turn < 3; ++turn) TurnGroup(model, 0);
    EXPECT_EQ(model.Piece(0).angle, 0);
    EXPECT_EQ(model.Piece(1).position, Vec2(10 + grid, 20));
}

}  // namespace
