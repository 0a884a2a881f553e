#pragma once

// The curves along which a picture is cut. Lengths are in cells and y points up.

#include <span>
#include <string_view>

#include "point.h"

/// A side of a mask sheet's cell, in mask units: the piece's body and the margin that its tabs reach into.
constexpr double maskCellUnits = 194;

struct PieceShape {
    std::string_view name;
    double bodyUnits;
    /// One side from (0, 0) to (1, 0), in hundredths: the three further points of each of its cubic curves.
    std::span<const Point> side;
    double maxShift;  // How far the tab may slide along its side.
    double maxLean;   // How far it may slant, as a slope.
};

std::span<const PieceShape> PieceShapes();

enum class Axis { Horizontal, Vertical };

/// How a square board is cut into the pieces of one mask sheet.
struct Cut {
    /// The side that lies on grid line `line` (0 and `boardSide` are the board's edges) beside cell `cell` of that
    /// line. It runs to the right or upwards.
    Polyline Side(Axis axis, int line, int cell) const;

    /// The closed outline of a piece, anticlockwise, about the centre of its cell.
    Polyline Outline(int column, int row) const;

    const PieceShape& shape;
    int sheetSide;
    int boardSide = sheetSide;
};
