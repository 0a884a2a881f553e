/*
 * Turns a piece-count text and a shape number into the measures that a board is built and drawn
 * with. Make looks up both and derives the cell, body and piece sizes, which the const methods
 * then read. MaskCell links the two grids: it maps a board cell to a sheet cell, and VertexColor
 * packs both.
 */
#include "jigsaw/board_geometry.h"

#include <string>

#include "core/const.h"

namespace {

// The position in this list is the shape number, so reordering the names would change the meaning
// of stored numbers.
constexpr std::string_view shapeNames[] = {"normal", "classic", "cartoon", "leaf", "block"};

struct SheetRow {
    std::string_view text;
    int boardSide;
    int sheetSide;
};

// N - 2 is a whole multiple of S - 2 on every row, so the interior cells repeat without a seam.
constexpr SheetRow sheets[] = {{"4x4", 4, 4},    {"5x5", 5, 5},    {"6x6", 6, 6},    {"7x7", 7, 7},
                               {"8x8", 8, 5},    {"9x9", 9, 9},    {"10x10", 10, 6}, {"11x11", 11, 5},
                               {"12x12", 12, 7}, {"14x14", 14, 6}, {"16x16", 16, 9}, {"17x17", 17, 7},
                               {"18x18", 18, 6}, {"20x20", 20, 5}, {"26x26", 26, 6}, {"30x30", 30, 6}};

// The edge band of the board image, in mask units, that the hint picture leaves for the frame.
constexpr float boardImageEdgeUnits = 74;

}  // namespace

std::optional<std::string_view> ShapeIntToString(int shape) {
    if (shape < 0 || shape >= int(std::size(shapeNames))) return std::nullopt;
    return shapeNames[shape];
}

std::optional<SheetChoice> SheetFor(std::string_view pieceCountText) {
    for (const SheetRow& row : sheets) {
        if (row.text == pieceCountText) return SheetChoice{row.boardSide, row.sheetSide};
    }
    return std::nullopt;
}

// On a board of 8 with a sheet of 5, columns 0 to 7 take cells 0, 1, 2, 3, 1, 2, 3, 4. The sheet
// needs at least 3 cells a side, or the remainder would divide by zero.
int MaskCell(int v, int boardSide, int sheetSide) {
    if (v <= 0) return 0;
    if (v >= boardSide - 1) return sheetSide - 1;
    return (v - 1) % (sheetSide - 2) + 1;
}

std::optional<BoardGeometry> BoardGeometry::Make(std::string_view pieceCountText, int shape) {
    const std::optional<SheetChoice> sheet = SheetFor(pieceCountText);
    // ShapeName dereferences its lookup without a test and relies on this check.
    if (!sheet || !ShapeIntToString(shape)) return std::nullopt;
    BoardGeometry geometry;
    geometry.side = sheet->boardSide;
    geometry.sheetSide = sheet->sheetSide;
    geometry.shape = shape;
    geometry.gridSize = pictureSide / float(geometry.side);
    const bool classicCut = shape == 0;
    geometry.bodyUnits = classicCut ? Const::SHARD_DESIGN_GRID_SIZE : Const::SHARD_DESIGN_GRID_SIZE_NEW;
    geometry.shardSize = geometry.gridSize * (classicCut ? Const::SHARD_GRID_FACTOR : Const::SHARD_GRID_FACTOR_NEW);
    return geometry;
}

// The half cell leads to the cell's centre and the half picture moves the origin to the middle:
// with 8 cells of 128, column 0 lies at -448 and column 7 at 448.
Vec2 BoardGeometry::Home(int x, int y) const {
    return {gridSize * 0.5f + gridSize * float(x) - pictureSide * 0.5f,
            gridSize * 0.5f + gridSize * float(y) - pictureSide * 0.5f};
}

// Whole cell numbers must fit a byte; the largest board in the table, 30, leaves ample room.
std::array<std::uint8_t, 4> BoardGeometry::VertexColor(int x, int y) const {
    return {std::uint8_t(MaskCell(x, side, sheetSide)), std::uint8_t(MaskCell(y, side, sheetSide)), std::uint8_t(x),
            std::uint8_t(y)};
}

Vec4 BoardGeometry::MaskCount() const {
    return {float(sheetSide), float(sheetSide), float(side), float(side)};
}

Vec4 BoardGeometry::MaskSize() const {
    return {maskCellUnits, maskCellUnits, bodyUnits, bodyUnits};
}

// The share of the image left after the edge band: 960 / 1034, about 0.93, for shape 0 on a side
// of 8.
float BoardGeometry::TexCoordFactor() const {
    return 1 - boardImageEdgeUnits / (boardImageEdgeUnits + bodyUnits * float(side));
}
