#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/geometry.h"

/// How a picture is cut into a square board of pieces: the grid, the piece ids, the homes of the pieces, the mask
/// sheet that gives them their outlines and what their shaders are fed.
///
/// The picture fills a 1024-unit square centred on the board node, y up, column 0 on the left and row 0 at the bottom.

/// A piece's id, which the saved board uses as its member name.
constexpr int ShardId(int x, int y) {
    return x + y * 10000;
}
constexpr int ShardIdColumn(int id) {
    return id % 10000;
}
constexpr int ShardIdRow(int id) {
    return id / 10000;
}

/// The shapes 0 to 4 by name; none for any other number.
std::optional<std::string_view> ShapeIntToString(int shape);

/// The side of the mask sheet that serves a piece-count text such as "8x8", and the board's side; none for a text
/// that no sheet serves.
struct SheetChoice {
    int boardSide;
    int sheetSide;
};
std::optional<SheetChoice> SheetFor(std::string_view pieceCountText);

/// The cell of a sheet of `sheetSide` cells that serves column or row `v` of a board of `boardSide`: the edges take the
/// sheet's edge cells and the interior repeats the sheet's interior.
int MaskCell(int v, int boardSide, int sheetSide);

class BoardGeometry {
public:
    /// The picture's side in the board node's units.
    static constexpr float pictureSide = 1024;
    /// A mask cell's side, body and tab margins together, in mask units.
    static constexpr float maskCellUnits = 194;

    /// None for an unknown shape or piece-count text: such a board has no pieces.
    static std::optional<BoardGeometry> Make(std::string_view pieceCountText, int shape);

    int Side() const { return side; }
    int SheetSide() const { return sheetSide; }
    int Shape() const { return shape; }
    std::string_view ShapeName() const { return *ShapeIntToString(shape); }
    /// A cell's side, in board units.
    float GridSize() const { return gridSize; }
    /// The side of a piece's image, tabs included.
    float ShardSize() const { return shardSize; }
    /// The side of a piece's body in a mask cell: 120 for shape 0, 146 for the others.
    float BodyUnits() const { return bodyUnits; }
    int PieceCount() const { return side * side; }

    /// Where piece (x, y) lies when the picture is whole.
    Vec2 Home(int x, int y) const;

    /// What a piece's vertex colour carries for its shader: its mask cell and its place on the board.
    std::array<std::uint8_t, 4> VertexColor(int x, int y) const;
    /// "_MaskCount" and "_MaskSize" of the piece materials.
    Vec4 MaskCount() const;
    Vec4 MaskSize() const;
    /// "_TexCoordFactor" of the board image.
    float TexCoordFactor() const;

private:
    int side = 0;
    int sheetSide = 0;
    int shape = 0;
    float gridSize = 0;
    float shardSize = 0;
    float bodyUnits = 0;
};
