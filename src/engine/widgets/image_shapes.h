#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"

/// A rectangle with the part of a texture that is spread over it, linearly.
struct TexturedRect {
    Rect rect;
    Vec2 uvBottomLeft{0, 1};
    Vec2 uvTopRight{1, 0};

    Vec2 UvAt(Vec2 point) const;
};

/// The shapes that an image is painted with, in its node's frame. Each adds quads with the texture and material that
/// the list uses already.
namespace ImageShapes {

/// Where a sprite lies in `rect`, and which of it shows, for each way of fitting it but tiling.
TexturedRect Fit(const Rect& rect, const Sprite::Frame& frame, ImageFit fit);

/// The sprite's margins keep their size, scaled by `borderScale`, or less where the rectangle is too small for them.
/// A `hollow` one leaves out the middle.
void AddNineSlice(DrawList& list, const Affine& toWorld, const Rect& rect, const Sprite::Frame& frame,
                  float borderScale, std::uint32_t color, bool hollow = false);

/// Copies of the sprite at its own size from the bottom left, the last row and column cut off.
void AddTiled(DrawList& list, const Affine& toWorld, const Rect& rect, const Sprite::Frame& frame, std::uint32_t color);

/// Corners rounded to `radius`, with an edge that fades over one screen pixel.
void AddRounded(DrawList& list, const Affine& toWorld, const TexturedRect& area, float radius, std::uint32_t color);

/// The share `amount` of the area, from the left, from the bottom, or clockwise from the top.
void AddFilled(DrawList& list, const Affine& toWorld, const TexturedRect& area, ImageFill fill, float amount,
               std::uint32_t color);

}  // namespace ImageShapes
