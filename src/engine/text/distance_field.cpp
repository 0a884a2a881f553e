#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float FAR = 1e20f;  // Squared distance of a pixel that no seed reaches.
constexpr float EDGE = 128;   // The field's value on the outline.
constexpr float FULL = 255;

/// The squared distance transform of one line in place (after Felzenszwalb and Huttenlocher): the lower envelope of
/// the parabolas rooted at every sample. The vectors are scratch space of the line's length, and one more for `bounds`.
void TransformLine(float* line, int length, int stride, std::vector<float>& values, std::vector<int>& roots,
                   std::vector<float>& bounds) {
    for (int i = 0; i < length; ++i) values[i] = line[static_cast<std::ptrdiff_t>(i) * stride];
    const auto crossing = [&values](int q, int r) {
        return ((values[q] + static_cast<float>(q * q)) - (values[r] + static_cast<float>(r * r))) /
               static_cast<float>(2 * (q - r));
    };
    int count = 0;
    roots[0] = 0;
    bounds[0] = -std::numeric_limits<float>::infinity();
    bounds[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < length; ++q) {
        float at = crossing(q, roots[count]);
        while (at <= bounds[count]) {
            --count;
            at = crossing(q, roots[count]);
        }
        ++count;
        roots[count] = q;
        bounds[count] = at;
        bounds[count + 1] = std::numeric_limits<float>::infinity();
    }
    for (int q = 0, k = 0; q < length; ++q) {
        while (bounds[k + 1] < static_cast<float>(q)) ++k;
        const auto offset = static_cast<float>(q - roots[k]);
        line[static_cast<std::ptrdiff_t>(q) * stride] = offset * offset + values[roots[k]];
    }
}

/// Squared distances from every pixel to the nearest seed, over the columns and then the rows.
void Transform(std::vector<float>& grid, int width, int height) {
    const int longest = std::max(width, height);
    std::vector<float> values(longest);
    std::vector<int> roots(longest);
    std::vector<float> bounds(longest + 1);
    for (int x = 0; x < width; ++x) TransformLine(grid.data() + x, height, width, values, roots, bounds);
    for (int y = 0; y < height; ++y) {
        TransformLine(grid.data() + static_cast<std::ptrdiff_t>(y) * width, width, 1, values, roots, bounds);
    }
}

}  // namespace

DistanceField MakeDistanceField(const std::uint8_t* coverage, int columns, int rows, int pitch, int spread) {
    DistanceField field;
    field.width = columns + 2 * spread;
    field.height = rows + 2 * spread;
    const auto size = static_cast<std::size_t>(field.width) * field.height;
    // Seeds of the outside transform lie inside the glyph and the other way round. A partly covered pixel holds the
    // outline at (coverage - 1/2) of a pixel from its centre, and seeds both at that distance.
    std::vector<float> toInside(size, FAR);
    std::vector<float> toOutside(size, 0);
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = coverage + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < columns; ++x) {
            const std::size_t at = static_cast<std::size_t>(y + spread) * field.width + x + spread;
            const float covered = static_cast<float>(row[x]) / FULL;
            if (covered >= 1) {
                toInside[at] = 0;
                toOutside[at] = FAR;
            } else if (covered > 0) {
                const float beyond = 0.5f - covered;
                toInside[at] = beyond > 0 ? beyond * beyond : 0;
                toOutside[at] = beyond < 0 ? beyond * beyond : 0;
            }
        }
    }
    Transform(toInside, field.width, field.height);
    Transform(toOutside, field.width, field.height);

    field.pixels.resize(size);
    const float perPixel = (FULL - EDGE) / static_cast<float>(spread);
    for (std::size_t i = 0; i < size; ++i) {
        const float inside = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        field.pixels[i] = static_cast<std::uint8_t>(std::clamp(std::round(EDGE + inside * perPixel), 0.0f, FULL));
    }
    return field;
}
