#include "engine/text/distance_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int SPREAD = 8;
constexpr float LEVELS_PER_PIXEL = 127.0f / SPREAD;

/// Coverage of a shape given by its signed distance in pixels (positive inside), anti-aliased as a rasteriser would:
/// the share of each pixel that lies inside, from a grid of samples.
std::vector<std::uint8_t> Rasterise(int side, const std::function<float(float, float)>& inside) {
    constexpr int SAMPLES = 16;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int hits = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    if (inside(x + (sx + 0.5f) / SAMPLES, y + (sy + 0.5f) / SAMPLES) > 0) ++hits;
                }
            }
            coverage[static_cast<std::size_t>(y) * side + x] =
                static_cast<std::uint8_t>(std::lround(255.0 * hits / (SAMPLES * SAMPLES)));
        }
    }
    return coverage;
}

struct Shape {
    std::string name;
    std::function<float(float, float)> distance;  // Signed, in pixels of the bitmap, positive inside.
};

TEST(DistanceField, FollowsTheDistanceToAnOutlineOutToTheSpread) {
    constexpr int SIDE = 40;
    const std::vector<Shape> shapes = {
        {"a slanted box",
         [](float x, float y) {
             const float u = std::abs((x - 20.3f) * 0.8f + (y - 19.6f) * 0.6f) - 9;
             const float v = std::abs(-(x - 20.3f) * 0.6f + (y - 19.6f) * 0.8f) - 6;
             return -(std::hypot(std::max(u, 0.0f), std::max(v, 0.0f)) + std::min(std::max(u, v), 0.0f));
         }},
        {"a disc", [](float x, float y) { return 12.5f - std::hypot(x - 20.2f, y - 19.7f); }},
        {"a ring", [](float x, float y) { return 3.0f - std::abs(std::hypot(x - 20, y - 20) - 11.0f); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const auto coverage = Rasterise(SIDE, shape.distance);
        const DistanceField field = MakeDistanceField(coverage.data(), SIDE, SIDE, SIDE, SPREAD);
        ASSERT_EQ(field.width, SIDE + 2 * SPREAD);
        ASSERT_EQ(field.height, SIDE + 2 * SPREAD);
        float worst = 0;
        float worstOnOutline = 0;
        for (int y = 0; y < field.height; ++y) {
            for (int x = 0; x < field.width; ++x) {
                const float truth = shape.distance(x - SPREAD + 0.5f, y - SPREAD + 0.5f);
                if (std::abs(truth) > SPREAD - 1) continue;
                const float value = field.pixels[static_cast<std::size_t>(y) * field.width + x];
                const float error = std::abs((value - 128) / LEVELS_PER_PIXEL - truth);
                worst = std::max(worst, error);
                if (std::abs(truth) < 0.5f) worstOnOutline = std::max(worstOnOutline, error);
            }
        }
        // The edge sits where the outline is, not on the pixel grid; further out, where outlines of text are cut,
        // the distances stay within a fraction of a pixel.
        EXPECT_LT(worstOnOutline, 0.1f);
        EXPECT_LT(worst, 0.65f);
    }
}

TEST(DistanceField, ReachesTheEndsBeyondTheSpreadAndKeepsThePitch) {
    // Two rows of a wider buffer: a solid block in the middle, padding bytes after it that must not be read.
    const int columns = 4;
    const int pitch = 6;
    const std::vector<std::uint8_t> coverage = {0, 255, 255, 0, 99, 99, 0, 255, 255, 0, 99, 99};
    const DistanceField field = MakeDistanceField(coverage.data(), columns, 2, pitch, SPREAD);
    const auto at = [&field](int x, int y) { return field.pixels[static_cast<std::size_t>(y) * field.width + x]; };
    EXPECT_EQ(at(0, 0), 0);                                         // Far outside.
    EXPECT_GT(at(SPREAD + 1, SPREAD), 128);                         // Inside the block.
    EXPECT_LT(at(SPREAD + 3, SPREAD), 128);                         // The empty column beside it.
    EXPECT_EQ(at(SPREAD + 1, SPREAD), at(SPREAD + 2, SPREAD + 1));  // Symmetric.
}

}  // namespace
