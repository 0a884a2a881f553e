#pragma once

#include "pieces/cut.h"
#include "raster.h"

/// The distance, in mask units, that red 255 stands for inside a piece and red 0 outside it.
constexpr double maskDistanceRange = 8;

/// The cells of a sheet, row 0 at the bottom: red is the signed distance to the outline, green the bevel's light.
Raster MaskSheet(const PieceShape& shape, int sheetSide);
