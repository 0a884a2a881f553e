/*
 * Packs glyph-sized boxes into a sheet until one is refused, checking each against the sheet's
 * edges and all boxes placed before it.
 */
#include "engine/text/shelf_packer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box {
    int x, y, width, height;
};

// Boxes that merely share an edge don't overlap: one from 0 to 10 and one starting at 10 fail the
// strict comparison.
bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(ShelfPacker, PlacesGlyphsApartUntilTheSheetIsFull) {
    ShelfPacker packer(256, 256, 1);
    std::vector<Box> placed;
    // Glyph-like sizes: tall and short, wide and narrow.
    const int sizes[][2] = {{40, 60}, {20, 30}, {60, 58}, {12, 12}, {33, 61}, {50, 20}, {8, 64}};
    // One round of the seven sizes covers 10149 pixels, so the sheet's 65536 can't hold seven
    // rounds, and 100 tries are sure to fill it.
    for (int round = 0; round < 100; ++round) {
        const auto& size = sizes[round % 7];
        const auto spot = packer.Place(size[0], size[1]);
        if (!spot) break;
        const Box box{spot->x, spot->y, size[0], size[1]};
        EXPECT_GE(box.x, 1);
        EXPECT_GE(box.y, 1);
        EXPECT_LE(box.x + box.width, 256);
        EXPECT_LE(box.y + box.height, 256);
        // Grown by the gap, no two touch.
        for (const Box& other : placed)
            EXPECT_FALSE(Overlap({box.x - 1, box.y - 1, box.width + 1, box.height + 1}, other));
        placed.push_back(box);
    }
    EXPECT_GT(placed.size(), 15u);
    EXPECT_LT(placed.size(), 100u);
    // Wider than the whole sheet, so no shelf could take it.
    EXPECT_FALSE(packer.Place(300, 10));
}

}  // namespace
