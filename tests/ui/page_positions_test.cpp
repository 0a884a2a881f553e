#include "ui/page_positions.h"

#include <gtest/gtest.h>

namespace {

using namespace PagePositions;

TEST(PagePositionsTest, DragsStretchPastTheEndsUnlessTheyLoop) {
    EXPECT_NEAR(Dragged(0, 1, 5, false), -0.2f, 1e-6);
    EXPECT_NEAR(Dragged(2, 2.5f, 5, false), -0.4f * (1 - 1 / 1.5f), 1e-6);  // About 0.13 before page 0.
    EXPECT_NEAR(Dragged(2, 2.0f, 5, false), 0, 1e-6);                       // Smooth across page 0.
    EXPECT_NEAR(Dragged(2, 2.001f, 5, false), -0.0004f, 1e-4);
    EXPECT_NEAR(Dragged(4, -1, 5, false), 4.2f, 1e-6);
    EXPECT_NEAR(Dragged(1, 1.5f, 5, false), -0.4f * (1 - 1 / 1.5f), 1e-6);
    for (const float pages : {-7.3f, -1.0f, 0.5f, 3.0f, 9.9f}) {
        const float position = Dragged(2, pages, 5, true);
        EXPECT_GE(position, 0);
        EXPECT_LT(position, 5);
    }
}

TEST(PagePositionsTest, ADragEndsOnAFlicksNeighbourOrTheNearestPage) {
    struct Case {
        float position;
        float dx;
        float seconds;
        bool loop;
        int target;
    };
    const Case cases[] = {
        {0, 40, 0.1f, false, 0},      // A flick right on page 0 has no neighbour and snaps back.
        {0, 40, 0.1f, true, 4},       // In loop mode it wraps.
        {2, -40, 0.1f, false, 3},     // A quick flick left turns one page.
        {1.6f, -40, 0.1f, false, 3},  // Counted from the nearest page: two pages from 1.
        {1.5f, -40, 1.0f, false, 2},  // A slow drag takes the nearest page, halves to the even one.
        {2.5f, 40, 1.0f, false, 2},  {3.4f, 0, 0.1f, false, 3},  // No movement is no flick.
    };
    for (const Case& c : cases) EXPECT_EQ(DragTarget(c.position, c.dx, c.seconds, 5, c.loop), c.target) << c.position;
}

TEST(PagePositionsTest, LaysOutNeighboursAndTakesTheShortWayRoundInLoopMode) {
    const Layout straight = LayOut(1, 5, 100, 1, false);
    EXPECT_EQ(straight.currentPageIdx, 1);
    ASSERT_EQ(straight.pages.size(), 5u);
    EXPECT_FLOAT_EQ(straight.pages[3].x, 200);
    int shown = 0;
    for (const Placed& page : straight.pages) shown += page.shown;
    EXPECT_EQ(shown, 3);

    const Layout looped = LayOut(0.25f, 5, 100, 1, true);
    EXPECT_EQ(looped.pages.front().page, 3);  // Slots -2 to 2 around page 0.
    EXPECT_FLOAT_EQ(looped.pages.front().x, -225);
    EXPECT_EQ(LayOut(4.6f, 5, 100, 1, true).currentPageIdx, 0);

    EXPECT_FLOAT_EQ(CentreTarget(0, 4, 5, true), 5);  // From 4 on to 5, which is page 0.
    EXPECT_FLOAT_EQ(CentreTarget(4, 0.5f, 5, true), -1);
    EXPECT_FLOAT_EQ(CentreTarget(0, 4, 5, false), 0);
    EXPECT_TRUE(LayOut(0, 0, 100, 1, false).pages.empty());
}

}  // namespace
