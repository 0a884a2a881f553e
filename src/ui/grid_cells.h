#pragma once

#include "engine/geometry.h"

/// How every grid screen sizes its cells: three columns on a screen at least `WIDE_SCREEN` units wide, two otherwise,
/// each keeping the template cell's aspect ratio.
namespace GridCells {

inline constexpr float WIDE_SCREEN = 1320;

Vec2 CellSize(float scrollViewWidth, float screenWidth, Vec2 templateSize);

}  // namespace GridCells
