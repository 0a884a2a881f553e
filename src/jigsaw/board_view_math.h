#pragma once

#include "engine/geometry.h"

/// The board view's limits: the zoom that fits the board into its area, the zoom that a pinch reaches and how far a
/// pan may take the board. Lengths are in the frame of the screen's root rectangle unless said otherwise.

/// Screen pixels of change in finger distance per unit of zoom.
inline constexpr float pinchPixelsPerScale = 500;
/// The starting zoom, as a share of the zoom that fits.
inline constexpr float startScaleOfFit = 0.95f;

/// The zoom at which the board's longer side fills the shorter side of its area.
float FitScale(float areaWidth, float areaHeight, float boardSide);

/// The zoom of a pinch that began at `scaleAtBegin` with the fingers `distanceAtBegin` apart.
float PinchScale(float scaleAtBegin, float distanceAtBegin, float distance, float scaleMin, float scaleMax);

/// The board's position kept so that its centre stays within a quarter of the area and half the zoomed board of the
/// area's centre. `area` is (left, bottom) to (right, top).
Vec2 ClampBoardPosition(Vec2 position, float scale, float boardSide, const Rect& area);

/// A point kept inside a rectangle, x first.
Vec2 ClampIntoRect(Vec2 point, const Rect& rect);
