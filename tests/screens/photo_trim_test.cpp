#include "screens/create/photo_trim.h"

#include <gtest/gtest.h>

namespace {

using namespace PhotoTrim;

const Vec2 FRAME_SIZE{800, 800};
const Rect FRAME{-400, -400, 800, 800};

TEST(PhotoTrimTest, APhotoCoversTheFrameAndZoomsToTwiceThatAtMost) {
    struct Case {
        Vec2 photo;
        float min, max;
    };
    const Case cases[] = {
        {{6000, 4000}, 0.2f, 2},  // A phone photo: its height decides.
        {{800, 800}, 1, 2},
        {{300, 200}, 4, 4},  // So small that it cannot be zoomed further.
        {{400, 1600}, 2, 2},
    };
    for (const Case& c : cases) {
        ScaleRange r = ScaleRangeFor(FRAME_SIZE, c.photo);
        EXPECT_FLOAT_EQ(r.min, c.min);
        EXPECT_FLOAT_EQ(r.max, c.max);
    }
    ScaleRange r{1, 2};
    EXPECT_FLOAT_EQ(PinchScale(1, 300, 550, r), 1.5f);
    EXPECT_FLOAT_EQ(PinchScale(1.5f, 300, 2000, r), 2);
    EXPECT_FLOAT_EQ(PinchScale(1.5f, 300, 0, r), 1);
}

TEST(PhotoTrimTest, NoDragEverUncoversTheFrame) {
    const Vec2 scaled{1200, 800};  // 6000x4000 at 0.2.
    for (Vec2 wish : {Vec2{0, 0}, Vec2{900, 0}, Vec2{-900, 300}, Vec2{150, -50}}) {
        Vec2 p = Clamp(wish, scaled, FRAME);
        EXPECT_LE(p.x - scaled.x / 2, FRAME.x);
        EXPECT_GE(p.x + scaled.x / 2, FRAME.x + FRAME.width);
        EXPECT_FLOAT_EQ(p.y, 0);
    }
    EXPECT_EQ(Clamp({900, 0}, scaled, FRAME), Vec2(200, 0));
    // Narrower than the frame: flush with its left edge.
    EXPECT_EQ(Clamp({50, 0}, {600, 800}, FRAME), Vec2(-100, 0));
}

TEST(PhotoTrimTest, TheFramedRegionIsTheTexturePartUnderTheFrame) {
    // Centred 6000x4000 at 0.2: the middle 4000x4000.
    EXPECT_EQ(TrimRegion(FRAME_SIZE, 0.2f, {0, 0}, {6000, 4000}, {6000, 4000}), (PixelRect{1000, 0, 4000, 4000}));
    // Dragged right as far as it goes: the photo's left part.
    EXPECT_EQ(TrimRegion(FRAME_SIZE, 0.2f, {200, 0}, {6000, 4000}, {6000, 4000}), (PixelRect{0, 0, 4000, 4000}));
    // Dragged left: the right part, cut at the texture's edge.
    EXPECT_EQ(TrimRegion(FRAME_SIZE, 0.2f, {-200.5f, 0}, {6000, 4000}, {6000, 4000}), (PixelRect{2002, 0, 3998, 4000}));
    // Zoomed in to 2 on a frame-sized photo, moved up: the lower half.
    EXPECT_EQ(TrimRegion(FRAME_SIZE, 2, {0, 400}, {800, 800}, {800, 800}), (PixelRect{200, 0, 400, 400}));
}

}  // namespace
