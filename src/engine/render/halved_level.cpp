/*
 * Halves a picture by averaging blocks of two by two pixels, reading whole pixels as 32-bit words
 * to handle two channels in one sum.
 */
#include "engine/render/halved_level.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int RGBA = 4;

// Copied rather than cast, since a byte pointer need not be aligned for a 32-bit read.
std::uint32_t LoadPixel(const std::uint8_t* at) {
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, at, sizeof pixel);
    return pixel;
}

/// The rounded mean of four pixels, channel by channel: two channels at a time in the 16-bit halves of a word,
/// where a sum of four bytes has room.
std::uint32_t MeanOfFour(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t EVEN = 0x00ff00ffu;
    constexpr std::uint32_t ROUNDING = 0x00020002u;
    // Four bytes and the rounding add up to at most 1022, so no sum carries into the other half.
    // Channels of 1, 2, 2 and 2 give 7 + 2 = 9, and 9 >> 2 is 2.
    const std::uint32_t even = (a & EVEN) + (b & EVEN) + (c & EVEN) + (d & EVEN) + ROUNDING;
    const std::uint32_t odd = (a >> 8 & EVEN) + (b >> 8 & EVEN) + (c >> 8 & EVEN) + (d >> 8 & EVEN) + ROUNDING;
    return (even >> 2 & EVEN) | (odd >> 2 & EVEN) << 8;
}

}  // namespace

std::vector<std::uint8_t> HalvedLevel(const std::vector<std::uint8_t>& pixels, int width, int height) {
    // An odd side rounds down: a width of 5 gives 2, and the fifth column is not read.
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * RGBA);
    const auto row = [&pixels, width](int y) { return pixels.data() + static_cast<std::size_t>(y) * width * RGBA; };
    // With a width of 1 the right pixel is the left one again, so nothing is read past the row.
    const int rightStep = width > 1 ? RGBA : 0;
    for (int y = 0; y < halfHeight; ++y) {
        const std::uint8_t* upper = row(std::min(2 * y, height - 1));
        const std::uint8_t* lower = row(std::min(2 * y + 1, height - 1));
        std::uint8_t* out = half.data() + static_cast<std::size_t>(y) * halfWidth * RGBA;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * RGBA;
            const std::uint32_t mean = MeanOfFour(LoadPixel(upper + left), LoadPixel(upper + left + rightStep),
                                                  LoadPixel(lower + left), LoadPixel(lower + left + rightStep));
            std::memcpy(out + static_cast<std::ptrdiff_t>(x) * RGBA, &mean, sizeof mean);
        }
    }
    return half;
}
