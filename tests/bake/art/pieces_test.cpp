/*
 * Lays out whole boards from a sheet of piece masks, reading the sheet as the shader does, to show
 * that neighbouring pieces meet without gaps or overlaps. Board turns a point into its depths in
 * the pieces around it, and the shape tests compare the two deepest. The grid mask is held against
 * the same depths, while the test of differing pieces works on the outlines alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "pieces/mask_sheet.h"
#include "pieces/piece_art.h"

namespace {

constexpr double overlapUnits = 0.5;  // What the piece shader grows every piece by.

/// A board of pieces at home, seen as the piece shader sees it.
class Board {
public:
    explicit Board(const Cut& boardCut) : cut(boardCut), sheet(MaskSheet(cut.shape, cut.sheetSide)) {}

    /// How deep a point of the board lies in each of the pieces around it, in mask units, the deepest first.
    std::vector<double> Depths(Point point) const {
        // Looks at the point's own cell and its neighbours, cut off at the board's edge, since a
        // piece can reach into the next cell. For points on or inside these boards that leaves at
        // least two depths, which the tests index.
        std::vector<double> depths;
        for (int y = std::max(int(point.y) - 1, 0); y <= std::min(int(point.y) + 1, cut.boardSide - 1); ++y) {
            for (int x = std::max(int(point.x) - 1, 0); x <= std::min(int(point.x) + 1, cut.boardSide - 1); ++x) {
                depths.push_back(Depth(x, y, point));
            }
        }
        std::ranges::sort(depths, std::greater{});
        return depths;
    }

private:
    // Maps a place on the board to a cell of the sheet. The first and last keep the sheet's edge
    // cells, and the inner cells repeat between them: with a board side of 8 and a sheet side of
    // 5, places 0 to 7 give 0, 1, 2, 3, 1, 2, 3, 4.
    int Cell(int index) const {
        if (index == cut.boardSide - 1) return cut.sheetSide - 1;
        return index == 0 ? 0 : (index - 1) % (cut.sheetSide - 2) + 1;
    }

    double Depth(int x, int y, Point point) const {
        // The offset from the piece's centre as a fraction of a mask cell, so the cell spans -0.5
        // to 0.5.
        const Point inQuad = (point - Point{x + 0.5, y + 0.5}) * cut.shape.bodyUnits / maskCellUnits;
        // Outside its quad a piece covers nothing. Stopping a little short of 0.5 keeps the
        // blending below from reaching into the neighbouring cell of the sheet.
        if (std::max(std::abs(inQuad.x), std::abs(inQuad.y)) > 0.495) return -maskDistanceRange;
        const Point texel = (Point{Cell(x), Cell(y)} + 0.5 + inQuad) * double(sheet.width / cut.sheetSide) - 0.5;
        const int u = texel.x, v = texel.y;
        const auto row = [&](int up) {
            // The board counts rows upwards and the raster downwards, so the row is flipped.
            const int down = sheet.height - 1 - up;
            return std::lerp(sheet.At(u, down).r, sheet.At(u + 1, down).r, texel.x - u);
        };
        // Blends four texels and decodes the byte: 0 is a full range outside, 127.5 the edge and
        // 255 a full range inside.
        return (std::lerp(row(v), row(v + 1), texel.y - v) / 127.5 - 1) * maskDistanceRange;
    }

    // Declared before `sheet`, which is built from it.
    Cut cut;
    Raster sheet;
};

// Collects the inner cuts only. Lines start at 1 and stop before `boardSide`, because the outer
// edge has a piece on one side alone.
Polyline PointsOnCuts(const Cut& cut) {
    Polyline points;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (int line = 1; line < cut.boardSide; ++line) {
            for (int cell = 0; cell < cut.boardSide; ++cell) {
                const Polyline side = cut.Side(axis, line, cell);
                points.insert(points.end(), side.begin(), side.end());
            }
        }
    }
    return points;
}

class PieceShapeTest : public testing::TestWithParam<int> {
protected:
    const PieceShape& shape = PieceShapes()[GetParam()];
};

TEST_P(PieceShapeTest, NeighboursAreComplementsAcrossTheRepeat) {
    for (const Cut& cut : {Cut{shape, 4, 4}, Cut{shape, 5, 8}, Cut{shape, 9, 16}}) {
        SCOPED_TRACE(cut.boardSide);
        const Board board(cut);
        for (const Point point : PointsOnCuts(cut)) {
            const std::vector<double> depths = board.Depths(point);
            // On a cut both neighbours have their edge, so the two greatest depths are near 0.
            ASSERT_NEAR(depths[0], 0, overlapUnits) << point.x << ", " << point.y;
            ASSERT_NEAR(depths[1], 0, 2 * overlapUnits) << point.x << ", " << point.y;
        }
        // Doesn't divide a cell evenly, so the samples fall on different spots from cell to cell.
        constexpr double step = 0.047;
        for (double y = step; y < cut.boardSide; y += step) {
            for (double x = step; x < cut.boardSide; x += step) {
                const std::vector<double> depths = board.Depths({x, y});
                // Each piece grows by the overlap, so a depth just above -0.5 is still covered.
                // The second deepest has to stay below 0.5, or two pieces would truly share the
                // point.
                ASSERT_GT(depths[0], -overlapUnits) << "a gap at " << x << ", " << y;
                ASSERT_LT(depths[1], overlapUnits) << "two pieces at " << x << ", " << y;
            }
        }
    }
}

TEST_P(PieceShapeTest, PiecesDifferAndStayWithinTheirMargins) {
    constexpr double roomForSmoothing = 2;
    for (const int side : {4, 5, 6, 7, 9}) {
        std::set<double> fingerprints;
        for (int cell = 0; cell < side * side; ++cell) {
            double fingerprint = 0;
            for (const Point point : Cut{shape, side}.Outline(cell % side, cell / side)) {
                const double reach = std::max(std::abs(point.x), std::abs(point.y)) * shape.bodyUnits;
                ASSERT_LT(reach, maskCellUnits / 2 - roomForSmoothing);
                // Weighting y by 3 tells apart outlines that differ by swapped axes. The sum is
                // rounded to a millionth before it enters the set, so a board of side 5 has to
                // yield 25 different values.
                fingerprint += point.x + 3 * point.y;
            }
            fingerprints.insert(std::round(fingerprint * 1e6));
        }
        EXPECT_EQ(std::ssize(fingerprints), side * side);
    }
}

// Gives the parameters 0 to 4, the indices into PieceShapes().
INSTANTIATE_TEST_SUITE_P(ArtBake, PieceShapeTest, testing::Range(0, 5));

TEST(ArtBakeGridMask, DrawsTheCutsOfTheSheetAndNothingElse) {
    const Cut cut{PieceShapes()[3], 5, 8};
    const Board board(cut);
    const Raster grid = GridMask(cut);
    for (int y = 8; y < grid.height - 8; y += 3) {
        for (int x = 8; x < grid.width - 8; x += 3) {
            // Takes the pixel's centre into board units, with y turned upwards.
            const Point point = Point{x + 0.5, grid.height - y - 0.5} * double(cut.boardSide) / double(grid.width);
            const double depth = board.Depths(point)[0];
            // Even the deepest piece is shallow on a cut. Depths from 0.4 to 7 are left unjudged,
            // as the line's soft edge falls there.
            const bool onCut = depth<0.4, farFromCuts = depth> 7;
            ASSERT_FALSE(onCut && grid.At(x, y).a < 128) << x << ", " << y;
            ASSERT_FALSE(farFromCuts && grid.At(x, y).a > 0) << x << ", " << y;
        }
    }
}

}  // namespace
