/*
 * Checks the numbers behind a square board: which cell of a mask sheet a column takes, where a
 * piece's home lies, and how a cell becomes an id or a vertex colour. The tests build their
 * geometry from a size text and a shape number, and mostly run over all listed sizes. The picture
 * is 1024 units wide with its centre at the origin, so homes run between -512 and 512.
 */
#include "jigsaw/board_geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const char* const allSizes[] = {"4x4",   "5x5",   "6x6",   "7x7",   "8x8",   "9x9",   "10x10", "11x11",
                                "12x12", "14x14", "16x16", "17x17", "18x18", "20x20", "26x26", "30x30"};

// Lists the sheet cell of each column from left to right. The text must name a known size: `Make`
// answers an empty optional otherwise, and it is dereferenced unchecked here.
std::vector<int> Cells(const char* text) {
    const BoardGeometry geometry = *BoardGeometry::Make(text, 0);
    std::vector<int> cells;
    for (int v = 0; v < geometry.Side(); ++v) cells.push_back(MaskCell(v, geometry.Side(), geometry.SheetSide()));
    return cells;
}

TEST(BoardGeometry, ColumnsTakeTheSheetsCellsAndRepeatItsInterior) {
    EXPECT_THAT(Cells("4x4"), testing::ElementsAre(0, 1, 2, 3));
    // A sheet of 5 has the interior cells 1 to 3, so the 6 inner columns run through them twice
    // between the edge cells 0 and 4.
    EXPECT_THAT(Cells("8x8"), testing::ElementsAre(0, 1, 2, 3, 1, 2, 3, 4));
    const std::vector<int> large = Cells("30x30");
    // The sheet has 6 cells here: 28 inner columns are seven rounds of cells 1 to 4, so column 28
    // ends a round and column 29 is the edge.
    EXPECT_EQ(large[28], 4);
    EXPECT_EQ(large[29], 5);
}

// The sheets interlock cell k with k + 1 and, where the interior repeats, its last cell with its first: any other
// pair of neighbours would overlap their tabs or leave a gap.
TEST(BoardGeometry, NeighboursOnEveryBoardTakeCellsThatInterlock) {
    for (const char* text : allSizes) {
        const BoardGeometry geometry = *BoardGeometry::Make(text, 2);
        const int sheet = geometry.SheetSide();
        EXPECT_EQ((geometry.Side() - 2) % (sheet - 2), 0) << text;
        // These cells come from shape 0 and the sheet side from shape 2, so the checks also need
        // the sheet side to follow from the size alone.
        const std::vector<int> cells = Cells(text);
        EXPECT_EQ(cells.front(), 0) << text;
        EXPECT_EQ(cells.back(), sheet - 1) << text;
        for (size_t v = 0; v + 1 < cells.size(); ++v) {
            // On the 8x8 board column 3 takes cell 3 and column 4 takes cell 1, which is the wrap.
            const bool next = cells[v + 1] == cells[v] + 1, wraps = cells[v] == sheet - 2 && cells[v + 1] == 1;
            EXPECT_TRUE(next || wraps) << text << " column " << v;
        }
    }
}

TEST(BoardGeometry, PiecesTileThePictureFromTheirHomes) {
    for (const char* text : allSizes) {
        for (int shape = 0; shape < 5; ++shape) {
            const BoardGeometry geometry = *BoardGeometry::Make(text, shape);
            const float grid = geometry.GridSize();
            EXPECT_FLOAT_EQ(grid * float(geometry.Side()), 1024) << text;
            EXPECT_FLOAT_EQ(geometry.Home(0, 0).x - grid / 2, -512) << text;
            const int last = geometry.Side() - 1;
            EXPECT_NEAR(geometry.Home(last, last).y + grid / 2, 512, 1e-3) << text;
            // The body of a piece's image covers exactly its own cell.
            EXPECT_NEAR(geometry.ShardSize() * geometry.BodyUnits() / BoardGeometry::maskCellUnits, grid, 1e-3);
        }
    }
}

TEST(BoardGeometry, IdsNameTheCellAndShadersLearnTheCellFromTheColour) {
    EXPECT_EQ(ShardId(0, 0), 0);
    EXPECT_EQ(ShardId(29, 29), 290029);
    for (const int id : {0, 5, 290029, 170003}) EXPECT_EQ(ShardId(ShardIdColumn(id), ShardIdRow(id)), id);

    const BoardGeometry geometry = *BoardGeometry::Make("8x8", 1);
    // Columns 5 and 7 take the sheet cells 2 and 4; the colour holds these two first, then the
    // board's own column and row.
    EXPECT_THAT(geometry.VertexColor(5, 7), testing::ElementsAre(2, 4, 5, 7));
    EXPECT_EQ(geometry.MaskCount(), Vec4(5, 5, 8, 8));
    EXPECT_EQ(geometry.MaskSize(), Vec4(194, 194, 146, 146));
}

TEST(BoardGeometry, TenByTenOfShapeZero) {
    const BoardGeometry geometry = *BoardGeometry::Make("10x10", 0);
    EXPECT_FLOAT_EQ(geometry.GridSize(), 102.4f);
    EXPECT_NEAR(geometry.ShardSize(), 165.546, 1e-3);
    EXPECT_FLOAT_EQ(geometry.TexCoordFactor(), 1 - 74.0f / 1274);
    // A home is a piece's centre, so the first lies half a cell, 51.2, inside the picture's corner
    // at -512.
    EXPECT_EQ(geometry.Home(0, 0), Vec2(-512 + 51.2f, -512 + 51.2f));
}

TEST(BoardGeometry, UnknownShapesAndCountsMakeNoBoard) {
    EXPECT_FALSE(BoardGeometry::Make("13x13", 0));
    EXPECT_FALSE(BoardGeometry::Make("6x6", 5));
    EXPECT_FALSE(BoardGeometry::Make("6x6", -1));
    EXPECT_EQ(ShapeIntToString(3), "leaf");
    EXPECT_EQ(ShapeIntToString(7), std::nullopt);
}

}  // namespace
