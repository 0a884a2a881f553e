/*
 * Checks two sets of pure layout functions with worked numbers: the grid that gathers loose pieces
 * in an area, and the limits on the board's zoom and position. The gathering area is given with y
 * growing upwards, so the first row has the largest y.
 */
#include <gtest/gtest.h>

#include "jigsaw/all_in_grid.h"
#include "jigsaw/board_view_math.h"

namespace {

TEST(AllInGrid, TenPiecesFillACentredGridFromTheTopLeft) {
    const AllInArea area{-300, 300, 450, -450};
    // The grid has 3 columns and 4 rows with a step of 121.67. Piece 4 is the middle one of the
    // second row, half a step above the centre.
    const Vec2 fifth = AllInTarget(4, 10, area, 100);
    EXPECT_NEAR(fifth.x, 0, 1e-4);
    EXPECT_NEAR(fifth.y, 60.83, 1e-2);
    EXPECT_NEAR(AllInTarget(0, 10, area, 100).x, -121.67, 1e-2);
}

TEST(AllInGrid, FewPiecesLeaveTheirLastRowEmptyAndManyOverlap) {
    const AllInArea square{-500, 500, 500, -500};
    // 4 pieces: 2 columns and 3 rows, the third row empty.
    EXPECT_NEAR(AllInTarget(3, 4, square, 100).y, 0, 1e-4);
    EXPECT_NEAR(AllInTarget(0, 4, square, 100).y, 121.67, 1e-2);
    // One piece: at the centre's x, half a step above the centre.
    const Vec2 single = AllInTarget(0, 1, square, 100);
    EXPECT_NEAR(single.x, 0, 1e-4);
    EXPECT_NEAR(single.y, 60.83, 1e-2);
    const AllInArea small{-100, 100, 100, -100};
    const float step = AllInTarget(1, 400, small, 100).x - AllInTarget(0, 400, small, 100).x;
    // A full step does not fit 400 pieces into 200 units, so the step shrinks and the pieces
    // overlap.
    EXPECT_LT(step, 100 * 1.2166667f);
    EXPECT_NEAR(AllInTarget(19, 400, small, 100).x, 100, 1e-3);
}

TEST(BoardView, PinchAndZoomLimits) {
    EXPECT_FLOAT_EQ(FitScale(1000, 800, 1024), 800.0f / 1024);
    // The scale does not follow the ratio of the finger distances, which would give 6 and stop at
    // 3: the 500 units of spread add 1 to the starting scale.
    EXPECT_FLOAT_EQ(PinchScale(1, 100, 600, 0.1f, 3), 2);
    EXPECT_FLOAT_EQ(PinchScale(1, 600, 100, 0.5f, 3), 0.5f);
    EXPECT_FLOAT_EQ(PinchScale(1, 100, 2600, 0.5f, 2.5f), 2.5f);
}

TEST(BoardView, TheBoardsCentreStaysNearTheArea) {
    const Rect area{0, 0, 1000, 800};
    // Within 0.25 of the area and half the zoomed board of the area's centre.
    EXPECT_EQ(ClampBoardPosition({5000, -5000}, 1, 1024, area), Vec2(500 + 250 + 512, 400 - 200 - 512));
    // Zoomed to 2, half the board is 1024, so the reach grows with the zoom.
    EXPECT_EQ(ClampBoardPosition({5000, 400}, 2, 1024, area), Vec2(500 + 250 + 1024, 400));
    EXPECT_EQ(ClampBoardPosition({600, 300}, 1, 1024, area), Vec2(600, 300));
    EXPECT_EQ(ClampIntoRect({-5, 50}, {0, 0, 10, 20}), Vec2(0, 20));
}

}  // namespace
