/*
 * Holds the pure arithmetic for fitting screens: safe-area padding, edge strips, covering art and
 * keeping a box within bounds. The functions share no state; sizes used as divisors must not be
 * zero.
 */
#include "ui/fit_rules.h"

#include <algorithm>
#include <cmath>

// With a screen height of 2400, a safe area at y 60 of height 2260 and a scale of 2, the paddings
// are 40 and 30.
FitRules::Padding FitRules::SafePadding(Rect safeArea, float screenHeight, float scale) {
    return {std::max(0.0f, screenHeight - safeArea.height - safeArea.y) / scale, std::max(0.0f, safeArea.y) / scale};
}

FitRules::Scaled FitRules::SmartScale(Edge edge, Vec2 canvas, Vec2 strip, Vec2 anchor, float baseSpace,
                                      Vec3 localPosition) {
    Scaled result{1, localPosition};
    switch (edge) {
        case Edge::Top:
            // The strip fills the canvas width: 540 on a canvas of 1080 gives 2.
            result.scale = canvas.x / strip.x;
            // `anchor.y` is the lower limit here; `Bottom` mirrors this with an upper limit.
            result.localPosition.y = std::max(canvas.y / 2 - result.scale * strip.y - baseSpace, anchor.y);
            break;
        case Edge::Bottom:
            result.scale = canvas.x / strip.x;
            result.localPosition.y = std::min(result.scale * strip.y - canvas.y / 2 + baseSpace, anchor.y);
            break;
        case Edge::Left:
            result.scale = canvas.y / strip.y;
            result.localPosition.x = std::min(result.scale * strip.x - canvas.x / 2 + baseSpace, anchor.x);
            break;
        case Edge::Right:
            result.scale = canvas.y / strip.y;
            result.localPosition.x = std::max(canvas.x / 2 - result.scale * strip.x - baseSpace, anchor.x);
            break;
    }
    return result;
}

Vec2 FitRules::CoverSize(Vec2 canvas, Vec2 art) {
    const float aspect = art.x / art.y;
    // Art wider than the canvas keeps the canvas height and overflows sideways: square art on 1080
    // by 1920 becomes 1920 by 1920. Rounding up avoids a gap at the edge.
    if (aspect > canvas.x / canvas.y) return {std::ceil(canvas.y * aspect), canvas.y};
    return {canvas.x, std::ceil(canvas.x / aspect)};
}

FitRules::Correction FitRules::KeepInside(Bounds bounds, Vec3 origin, Vec2 size) {
    // Each test measures from the origin, so the right bound wins over the left and the top over the bottom.
    Correction correction;
    const float left = origin.x - size.x / 2;
    // With origin 50, width 100 and a left bound of 10, the left edge is at 0, so x becomes 60.
    if (bounds.left > left) correction.x = origin.x + (bounds.left - left);
    const float right = origin.x + size.x / 2;
    if (bounds.right < right) correction.x = origin.x - (right - bounds.right);
    const float top = origin.y + size.y / 2;
    if (bounds.top < top) correction.y = origin.y - (top - bounds.top);
    const float bottom = origin.y - size.y / 2;
    if (bounds.bottom > bottom) correction.y = origin.y + (bounds.bottom - bottom);
    return correction;
}
