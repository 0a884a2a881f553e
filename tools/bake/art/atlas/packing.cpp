#include "atlas/packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace {

constexpr int largestSide = 4096;
constexpr int widthStep = 32;

/// The room a side takes with its padding, in cells of `atlasPadding` pixels.
int Cells(int pixels) {
    return (pixels + atlasPadding - 1) / atlasPadding + 2;
}

/// Drops each rectangle in turn where the skyline of those before it is lowest.
std::optional<Packing> PackIntoWidth(const std::vector<PixelRect>& sizes, const std::vector<size_t>& order, int width) {
    Packing packing{width, atlasPadding, sizes};
    std::vector<int> skyline(width / atlasPadding, 0);
    for (const size_t index : order) {
        PixelRect& rect = packing.rects[index];
        const int columns = Cells(rect.width);
        int bestColumn = -1, bestRow = largestSide;
        for (int column = 0; column + columns <= std::ssize(skyline); ++column) {
            if (column > 0 && skyline[column] == skyline[column - 1]) continue;
            const int row = *std::max_element(skyline.begin() + column, skyline.begin() + column + columns);
            if (row < bestRow) bestColumn = column, bestRow = row;
        }
        if (bestColumn < 0) return std::nullopt;
        const int nextRow = bestRow + Cells(rect.height);
        std::fill_n(skyline.begin() + bestColumn, columns, nextRow);
        rect.x = (bestColumn + 1) * atlasPadding;
        rect.y = (bestRow + 1) * atlasPadding;
        packing.height = std::max(packing.height, nextRow * atlasPadding);
    }
    if (packing.height > largestSide) return std::nullopt;
    return packing;
}

/// The area, with a small charge on long sides: a sliver saves next to nothing and is hard to look through.
int Cost(const Packing& packing) {
    return (packing.width + 2 * widthStep) * (packing.height + 2 * widthStep);
}

}  // namespace

Packing Pack(const std::vector<PixelRect>& sizes) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t index) { return sizes[index].height; });

    std::optional<Packing> best;
    for (int width = widthStep; width <= largestSide; width += widthStep) {
        std::optional<Packing> packing = PackIntoWidth(sizes, tallestFirst, width);
        if (packing && (!best || Cost(*packing) < Cost(*best))) best = std::move(packing);
    }
    if (!best) throw std::runtime_error("the sprites do not fit into one texture");
    return *best;
}
