#pragma once

#include <algorithm>

/// A rectangle of the window's pixels, origin bottom left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    long Area() const { return static_cast<long>(width) * height; }
    /// The pixels that both hold; of no area when they share none.
    PixelBox Intersection(const PixelBox& other) const {
        const int left = std::max(x, other.x);
        const int bottom = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(0, right - left), std::max(0, top - bottom)};
    }
    bool operator==(const PixelBox&) const = default;
};
