#include <gmock/gmock.h>

#include <random>

#include "engine/render/halved_level.h"

namespace {

// Each channel by itself, as the definition says: the rounded mean of the pixels below, clamped at a one-pixel side.
std::vector<std::uint8_t> Expected(const std::vector<std::uint8_t>& pixels, int width, int height) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half;
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < 4; ++c) {
                unsigned sum = 0;
                for (const int dy : {0, 1}) {
                    for (const int dx : {0, 1}) {
                        const int sx = std::min(2 * x + dx, width - 1);
                        const int sy = std::min(2 * y + dy, height - 1);
                        sum += pixels[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                    }
                }
                half.push_back(static_cast<std::uint8_t>((sum + 2) / 4));
            }
        }
    }
    return half;
}

TEST(HalvedLevel, EveryChannelIsTheRoundedMeanOfTheFourBelowWhateverTheSides) {
    std::mt19937 random(7);
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 4}, {4, 1}, {5, 3}, {8, 8}, {33, 17}}) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        for (auto& value : pixels) value = static_cast<std::uint8_t>(random());
        // Extremes too: a sum of four 255s and the rounding must not spill into the next channel.
        for (std::size_t i = 0; i < pixels.size() && i < 32; ++i) pixels[i] = i % 8 < 4 ? 255 : 0;
        EXPECT_EQ(HalvedLevel(pixels, width, height), Expected(pixels, width, height)) << width << "x" << height;
    }
}

}  // namespace
