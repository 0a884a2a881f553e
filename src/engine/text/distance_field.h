#pragma once

#include <cstdint>
#include <vector>

/// Turns a glyph's coverage bitmap into a signed distance field, exactly and in time linear in its pixels: each pixel
/// learns its Euclidean distance to the outline in two passes, one down the columns and one along the rows. Coverage
/// between 0 and 1 places the outline inside a pixel, so that the field is as smooth as the anti-aliased bitmap.
///
/// The field is `spread` pixels larger than the bitmap on every side. 128 lies on the outline, more is inside, and
/// `spread` pixels away from it reach 0 outside and 255 inside.
struct DistanceField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< Rows from the top, `width` bytes each.
};

/// `coverage` holds `rows` rows of `columns` bytes, `pitch` bytes apart; 255 is fully inside.
DistanceField MakeDistanceField(const std::uint8_t* coverage, int columns, int rows, int pitch, int spread);
