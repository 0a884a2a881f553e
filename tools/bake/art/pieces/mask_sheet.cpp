#include "pieces/mask_sheet.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace {

// Sheets of few cells are seen the largest, so one size serves all; it decodes in 10 to 15 ms.
constexpr int sheetPixels = 1152;

// Large pieces are cut from the same card as small ones: below this sheet side, the bevel takes less of a piece.
constexpr double fullBevelSheetSide = 7;
constexpr double bevelUnits = 4.2;
constexpr double bevelLight = 0.62;
constexpr double grooveUnits = 1.3;  // The dark line where the knife went.
constexpr double grooveLight = -0.62;
constexpr Point towardsLamp{-0.6, 0.8};

/// The way from each texel of a cell to the nearest point of the outline, as far as the distance range reaches.
std::vector<Point> WaysToOutline(const Polyline& outline, int side, double reach) {
    std::vector<Point> ways(static_cast<std::size_t>(side) * side, Point{reach, 0});
    for (size_t i = 1; i < outline.size(); ++i) {
        const Point from = outline[i - 1], along = outline[i] - from;
        const glm::ivec2 low = glm::max(glm::min(from, outline[i]) - reach, 0.0);
        const glm::ivec2 high = glm::min(glm::max(from, outline[i]) + reach, side - 1.0);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Point offset = Point{x + 0.5, y + 0.5} - from;
                const Point way = along * std::clamp(dot(offset, along) / dot(along, along), 0.0, 1.0) - offset;
                Point& nearest = ways[y * side + x];
                if (dot(way, way) < dot(nearest, nearest)) nearest = way;
            }
        }
    }
    return ways;
}

std::vector<double> Crossings(const Polyline& outline, double y) {
    std::vector<double> crossings;
    for (size_t i = 1; i < outline.size(); ++i) {
        const Point a = outline[i - 1], b = outline[i];
        if ((a.y < y) != (b.y < y)) crossings.push_back(std::lerp(a.x, b.x, (y - a.y) / (b.y - a.y)));
    }
    return crossings;
}

/// From -1 (black) to 1 (white), `depth` units inside an edge that faces `outwards`.
double Light(double depth, Point outwards) {
    if (depth <= 0) return grooveLight;
    const double slope = std::pow(std::max(0.0, 1 - depth / bevelUnits), 1.2);
    const double bevel = bevelLight * slope * dot(outwards, towardsLamp);
    return std::lerp(grooveLight, bevel, glm::smoothstep(0.0, grooveUnits, depth));
}

uint8_t Encode(double signedValue) {
    return static_cast<uint8_t>(std::lround(127.5 + 127.5 * std::clamp(signedValue, -1.0, 1.0)));
}

void PaintCell(const Cut& cut, int column, int row, Raster& sheet) {
    const int side = sheet.width / cut.sheetSide;
    const double texelsPerUnit = side / maskCellUnits;
    const double bevelScale = std::min(1.0, cut.sheetSide / fullBevelSheetSide);
    Polyline outline = cut.Outline(column, row);
    for (Point& point : outline) point = point * cut.shape.bodyUnits * texelsPerUnit + side / 2.0;

    const std::vector<Point> ways = WaysToOutline(outline, side, maskDistanceRange * texelsPerUnit);
    for (int y = 0; y < side; ++y) {
        const std::vector<double> crossings = Crossings(outline, y + 0.5);
        for (int x = 0; x < side; ++x) {
            const bool inside = std::ranges::count_if(crossings, [&](double at) { return at < x + 0.5; }) % 2;
            const Point way = ways[y * side + x];
            const double depth = (inside ? 1 : -1) * length(way) / texelsPerUnit;
            sheet.At(column * side + x, sheet.height - 1 - (row * side + y)) = {
                Encode(depth / maskDistanceRange), Encode(Light(depth / bevelScale, normalize(way))), 0, 255};
        }
    }
}

}  // namespace

Raster MaskSheet(const PieceShape& shape, int sheetSide) {
    const int pixels = sheetPixels / sheetSide * sheetSide;
    Raster sheet(pixels, pixels);
    const Cut cut{shape, sheetSide};
    for (int row = 0; row < sheetSide; ++row) {
        for (int column = 0; column < sheetSide; ++column) PaintCell(cut, column, row, sheet);
    }
    return sheet;
}
