/*
 * Holds the crop view's arithmetic as plain functions without state: the scale range feeds the
 * pinch, Clamp corrects the position after a move, and TrimRegion turns the result into texture
 * pixels.
 */
#include "screens/create/photo_trim.h"

#include <algorithm>
#include <cmath>

namespace PhotoTrim {

ScaleRange ScaleRangeFor(Vec2 frameSize, Vec2 photoSize) {
    // The larger ratio covers both axes: frame 600x600 and photo 1200x800 give 0.5 and 0.75, so
    // 0.75.
    float cover = std::max(frameSize.x / photoSize.x, frameSize.y / photoSize.y);
    return {cover, std::max(cover, MAX_ZOOM)};
}

float PinchScale(float beginScale, float beginDistance, float distance, ScaleRange range) {
    // Scale 1 with fingers going from 200 to 450 apart gives 1 + 250 / 500 = 1.5.
    return std::clamp(beginScale + (distance - beginDistance) / SCALE_SPEED, range.min, range.max);
}

Vec2 Clamp(Vec2 position, Vec2 scaledSize, const Rect& frame) {
    float a = scaledSize.x / 2;
    float c = scaledSize.y / 2;
    Vec2 p = position;
    if (p.x + a < frame.x + frame.width) p.x = frame.x + frame.width - a;
    if (p.x - a > frame.x) p.x = frame.x + a;
    if (p.y + c < frame.y + frame.height) p.y = frame.y + frame.height - c;
    if (p.y - c > frame.y) p.y = frame.y + c;
    return p;
}

PixelRect TrimRegion(Vec2 frameSize, float scale, Vec2 position, Vec2 photoSize, Vec2 textureSize) {
    PixelRect r;
    r.width = static_cast<int>(std::floor(frameSize.x / scale));
    r.height = static_cast<int>(std::floor(frameSize.y / scale));
    // Frame 600x600, scale 0.75, centred 1200x800 photo: 800 pixels wide, x = 600 - 400 = 200.
    r.x = std::max(0, static_cast<int>(std::floor(photoSize.x / 2 - r.width / 2.0f - position.x / scale)));
    r.y = std::max(0, static_cast<int>(std::floor(photoSize.y / 2 - r.height / 2.0f - position.y / scale)));
    int texWidth = static_cast<int>(textureSize.x);
    int texHeight = static_cast<int>(textureSize.y);
    if (r.x + r.width > texWidth) r.width = texWidth - r.x;
    if (r.y + r.height > texHeight) r.height = texHeight - r.y;
    return r;
}

}  // namespace PhotoTrim
