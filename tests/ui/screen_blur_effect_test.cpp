/*
 * Checks the blur size per iteration: the default settings give 2, 3, 4 and 5 for iterations 1 to
 * 4.
 */
#include "ui/screen_blur_effect.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenBlurEffectTest, EachIterationWidensTheKernel) {
    const BlurData defaults;
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(ScreenBlurEffect::BlurSizeOf(defaults, i), 1.0f + i) << i;
    EXPECT_FLOAT_EQ(ScreenBlurEffect::BlurSizeOf({2, 1, 4, 0.5f}, 2), 4);
}

}  // namespace
