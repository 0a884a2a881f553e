#pragma once

/// A rectangle of the window's pixels, origin bottom left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    long Area() const { return static_cast<long>(width) * height; }
    bool operator==(const PixelBox&) const = default;
};
