/*
 * Checks the arithmetic that fits the interface to a screen: safe-area padding, strip scaling,
 * background covering and keeping a target within bounds. It needs no scene.
 */
#include "ui/fit_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace FitRules;

TEST(FitRulesTest, SafeAreaInsetsBecomePaddingInCanvasUnits) {
    const Padding none = SafePadding({0, 0, 1080, 1920}, 1920, 1);
    EXPECT_FLOAT_EQ(none.top, 0);
    EXPECT_FLOAT_EQ(none.bottom, 0);
    const Padding notch = SafePadding({0, 60, 1080, 1780}, 1920, 2);  // 80 pixels below the top, 60 above the bottom.
    EXPECT_FLOAT_EQ(notch.top, 40);
    EXPECT_FLOAT_EQ(notch.bottom, 30);
}

TEST(FitRulesTest, StripsScaleToTheCanvasAndBackgroundsCoverIt) {
    // The width sets the scale, 1080 / 540 = 2. The limit of 740 replaces the given y of 500,
    // while the 800 below already lies beyond it and stands.
    const Scaled top = SmartScale(Edge::Top, {1080, 1920}, {540, 100}, {0, 500}, 20, {5, 0, 0});
    EXPECT_FLOAT_EQ(top.scale, 2);
    EXPECT_FLOAT_EQ(top.localPosition.y, 960 - 200 - 20);
    EXPECT_FLOAT_EQ(top.localPosition.x, 5);
    EXPECT_FLOAT_EQ(SmartScale(Edge::Top, {1080, 1920}, {540, 100}, {0, 800}, 20, {}).localPosition.y, 800);
    EXPECT_FLOAT_EQ(SmartScale(Edge::Left, {1080, 1920}, {100, 960}, {-900, 0}, 0, {}).localPosition.x, -900);

    // The larger ratio wins: 1920 / 500 = 3.84 against 1080 / 1000 = 1.08, so the width becomes
    // 3840.
    EXPECT_EQ(CoverSize({1080, 1920}, {1000, 500}), Vec2(3840, 1920));
    EXPECT_EQ(CoverSize({1080, 1920}, {500, 1000}), Vec2(1080, 2160));
}

TEST(FitRulesTest, ATargetWiderThanTheRangeEndsOnTheRightBound) {
    const Bounds bounds{0, 100, 100, 0};
    // The target spans -20 to 120 and cannot fit in 0 to 100. Its centre moves to 30, which leaves
    // the left edge outside at -40.
    const Correction wide = KeepInside(bounds, {50, 50, 0}, {140, 20});
    ASSERT_TRUE(wide.x);
    EXPECT_FLOAT_EQ(*wide.x + 70, 100);
    EXPECT_FALSE(wide.y);
    EXPECT_FALSE(KeepInside(bounds, {50, 50, 0}, {20, 20}).x);
}

}  // namespace
