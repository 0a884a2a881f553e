#pragma once

#include "engine/geometry.h"

/// The crop view's rules: a photo that is dragged and pinched under a fixed frame must always cover it, and the part
/// under the frame is what the puzzle is cut from. Positions are the photo's centre in the frame's parent, whose origin
/// is the frame's centre; sizes are in the photo's pixels times its uniform scale.
namespace PhotoTrim {

/// Touch distance that changes the scale by 1.
inline constexpr float SCALE_SPEED = 500;
/// How far past the cover-fit scale a photo may be zoomed.
inline constexpr float MAX_ZOOM = 2;

struct ScaleRange {
    float min = 1;
    float max = MAX_ZOOM;
};

/// From the smallest scale at which the photo covers the frame up to `MAX_ZOOM`, or no zoom for a photo that must be
/// blown up that far already.
ScaleRange ScaleRangeFor(Vec2 frameSize, Vec2 photoSize);

/// The scale of a pinch that began at `beginScale` with the fingers `beginDistance` apart.
float PinchScale(float beginScale, float beginDistance, float distance, ScaleRange range);

/// Moves the photo's centre so that the photo covers the frame; a photo smaller than the frame along an axis ends flush
/// with its left or bottom edge.
Vec2 Clamp(Vec2 position, Vec2 scaledSize, const Rect& frame);

/// The rectangle of the texture under the frame, in whole texture pixels from the bottom left, never beyond the
/// texture.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};
PixelRect TrimRegion(Vec2 frameSize, float scale, Vec2 position, Vec2 photoSize, Vec2 textureSize);

}  // namespace PhotoTrim
