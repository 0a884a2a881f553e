#pragma once

#include <optional>

#include "engine/geometry.h"

/// How the fitting components size and place a node, as plain rules.
namespace FitRules {

struct Padding {
    float top = 0;
    float bottom = 0;
};

/// The insets of the safe area (screen pixels, y from the bottom) in canvas units at `scale` pixels per unit.
Padding SafePadding(Rect safeArea, float screenHeight, float scale);

enum class Edge { Top, Bottom, Left, Right };

struct Scaled {
    float scale = 1;
    Vec3 localPosition{0, 0, 0};
};

/// A strip scaled to the canvas's width (top, bottom) or height (left, right), `baseSpace` from its edge, but never
/// beyond the anchor point's line.
Scaled SmartScale(Edge edge, Vec2 canvas, Vec2 strip, Vec2 anchor, float baseSpace, Vec3 localPosition);

/// The size that covers the canvas and keeps the art's aspect; the side that is computed is a whole number.
Vec2 CoverSize(Vec2 canvas, Vec2 art);

struct Bounds {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Where a target of `size`, centred at `origin`, goes to stay inside the bounds; absent coordinates stay as they are.
struct Correction {
    std::optional<float> x;
    std::optional<float> y;
};
Correction KeepInside(Bounds bounds, Vec3 origin, Vec2 size);

}  // namespace FitRules
