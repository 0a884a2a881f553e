#pragma once

#include "engine/geometry.h"

/// Where the all-in command lays the tray's pieces: a grid centred on the visible part of the board, filled row by row
/// from the top left, its steps never wider than a little more than a cell and shrinking to fit many pieces.

/// The visible part of the board, in the board node's frame, already shrunk by half a piece on every side.
struct AllInArea {
    float left;
    float right;
    float top;
    float bottom;
};

/// The place of piece `idx` of `count`.
Vec2 AllInTarget(int idx, int count, const AllInArea& area, float gridSize);

/// The visible area from the border markers (in the board node's frame), the board's zoom, the top bar's and the
/// tray's heights and the tray's offset, with half of a shape-0 piece kept clear on every side.
AllInArea VisibleAllInArea(Vec2 borderLeftBottom, Vec2 borderRightTop, float boardScale, float topBarHeight,
                           float trayHeight, float trayOffset, float gridSize);
