/*
 * Takes the land's alpha as a field, blurs one copy of it per shelf, and lays a shelf's colour
 * wherever its copy rises above that shelf's share. The copies are made in parallel and then read
 * together, pixel by pixel. The sea runs on beneath the land, and each pixel comes out opaque.
 */
#include "map/sea.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "map/geography.h"
#include "parallel.h"

namespace {

/// A shelf ends where the land, blurred over `reach` units, thins out to `share`: small islands get small shelves.
struct Shelf {
    double reach;
    float share;
    glm::vec3 color;
};

constexpr glm::vec3 deepColor{92, 174, 205};
// Ordered from the widest to the narrowest, since each is mixed over those before it. On a
// straight coast the blurred land is about 0.5, so these much lower shares put the contours out at
// sea.
constexpr Shelf shelves[] = {{88, 0.035f, {103, 183, 211}},
                             {44, 0.035f, {117, 193, 217}},
                             {20, 0.04f, {136, 205, 223}},
                             {7, 0.05f, {164, 220, 229}}};
constexpr int blurPasses = 3;

using Field = std::vector<float>;

/// Blurs along the rows, and turns them into columns: done twice, it has blurred both ways.
Field BlurAndTranspose(const Field& field, int width, int height, int radius) {
    Field result(field.size());
    Field row(width), blurred(width);
    for (int y = 0; y < height; ++y) {
        std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(y) * width, width, row.begin());
        for (int pass = 0; pass < blurPasses; ++pass) {
            const auto at = [&](int x) { return row[std::clamp(x, 0, width - 1)]; };
            // The window's sum slides along, gaining one value and losing one per step, so a
            // larger radius costs hardly more. Beyond its ends the row repeats its outermost
            // values.
            double sum = 0;
            for (int x = -radius; x <= radius; ++x) sum += at(x);
            for (int x = 0; x < width; ++x) {
                blurred[x] = sum / (2 * radius + 1);
                sum += at(x + radius + 1) - at(x - radius);
            }
            row.swap(blurred);
        }
        for (int x = 0; x < width; ++x) result[x * height + y] = row[x];
    }
    return result;
}

/// How much of a pixel lies above the level: a contour with a smooth edge.
float Coverage(const Field& field, size_t index, int width, float level) {
    const auto rise = [&](size_t step) { return field[std::min(index + step, field.size() - 1)] - field[index]; };
    const float across = (index + 1) % width == 0 ? 0 : rise(1), down = index + width < field.size() ? rise(width) : 0;
    // The tiny term keeps flat stretches from dividing by zero. The edge is 1.5 pixels wide:
    // coverage is 0.5 on the level and 1 from 0.75 of a pixel's rise above it.
    const float slope = std::sqrt(across * across + down * down) + 1e-9f;
    return std::clamp(0.5f + (field[index] - level) / (1.5f * slope), 0.0f, 1.0f);
}

}  // namespace

Raster PaintSea(const Raster& land) {
    const int width = land.width, height = land.height;
    Field mask(land.pixels.size());
    std::ranges::transform(land.pixels, mask.begin(), [](Pixel pixel) { return pixel.a / 255.0f; });

    std::vector<Field> nearness(std::size(shelves));
    ParallelFor(nearness.size(), [&](size_t i) {
        // From map units to pixels: at a width of 3072, a reach of 88 becomes 88 * 3072 / 4096 =
        // 66.
        const int radius = std::lround(shelves[i].reach * width / mapWidth);
        nearness[i] = BlurAndTranspose(BlurAndTranspose(mask, width, height, radius), height, width, radius);
    });

    Raster sea(width, height);
    for (size_t index = 0; index < sea.pixels.size(); ++index) {
        glm::vec3 color = deepColor;
        for (size_t i = 0; i < nearness.size(); ++i) {
            color = mix(color, shelves[i].color, Coverage(nearness[i], index, width, shelves[i].share));
        }
        // The casts below cut off fractions, so this makes them round.
        color += 0.5f;
        sea.pixels[index] = {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), 255};
    }
    return sea;
}
