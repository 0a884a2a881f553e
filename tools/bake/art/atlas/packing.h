#pragma once

#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> rects;  // In the order given.
};

/// Free pixels on each side of a packed rectangle. Corners lie on multiples of it, so mip levels keep edges crisp.
constexpr int atlasPadding = 4;

/// Places rectangles of the given sizes in the smallest texture it can find. Throws if 4096 pixels a side won't do.
Packing Pack(const std::vector<PixelRect>& sizes);
