/*
 * Builds the geometry for images that are fitted, sliced, tiled, rounded or partly filled. Fit
 * decides which rectangle is covered and which part of the texture it shows; AddRounded and
 * AddFilled cut shapes out of that area and ask UvAt for the texture coordinates of each point.
 * AddNineSlice and AddTiled start from the whole rectangle and the frame instead. Points are in
 * the node's frame, with y upwards, and go to the draw list along with `toWorld`. The only thing
 * kept between calls is the table of corner directions.
 */
#include "engine/widgets/image_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr std::uint32_t ALPHA_MASK = 0xff000000u;
constexpr float RADIAL_SEGMENT_DEGREES = 45;  // From the middle of a side to a corner, or on to the next middle.
constexpr int MIN_CORNER_SEGMENTS = 2;
constexpr int MAX_CORNER_SEGMENTS = 24;
constexpr float CORNER_SEGMENT_PIXELS = 3;  // Of arc, short enough that no corner looks faceted.

void AddTriangle(DrawList& list, const Affine& toWorld, const TexturedRect& area, Vec2 a, Vec2 b, Vec2 c,
                 std::uint32_t color) {
    // The last corner is given twice, so that one half of the quad is the triangle and the other
    // has no area.
    list.AddQuad(toWorld, {a, b, c, c}, {area.UvAt(a), area.UvAt(b), area.UvAt(c), area.UvAt(c)},
                 {color, color, color, color});
}

void AddPart(DrawList& list, const Affine& toWorld, const TexturedRect& area, const Rect& part, std::uint32_t color) {
    if (part.width <= 0 || part.height <= 0) return;
    list.AddRect(toWorld, part, area.UvAt(part.Min()), area.UvAt(part.Max()), color);
}

/// Around the four corners of a rounded rectangle, each quarter in `segments` steps: the directions from each corner's
/// centre, the same for every rectangle with that many steps and so worked out once.
const std::vector<Vec2>& CornerDirections(int segments) {
    // Built on the first call. The entries below MIN_CORNER_SEGMENTS stay empty and there are none
    // above the maximum, so `segments` must lie in that range, as the clamp in AddRounded ensures.
    static const auto tables = [] {
        std::array<std::vector<Vec2>, MAX_CORNER_SEGMENTS + 1> made;
        for (int count = MIN_CORNER_SEGMENTS; count <= MAX_CORNER_SEGMENTS; ++count) {
            std::vector<Vec2>& directions = made[static_cast<std::size_t>(count)];
            directions.reserve(static_cast<std::size_t>(4) * (count + 1));
            for (int corner = 0; corner < 4; ++corner) {
                for (int step = 0; step <= count; ++step) {
                    // Corner 0 turns from -90 to 0 degrees, the next from 0 to 90, and so on
                    // counter-clockwise. Both ends are included, so a corner with 2 steps has
                    // three directions: -90, -45 and 0 degrees.
                    const float angle = (corner - 1 + static_cast<float>(step) / count) * std::numbers::pi_v<float> / 2;
                    directions.emplace_back(std::cos(angle), std::sin(angle));
                }
            }
        }
        return made;
    }();
    return tables[static_cast<std::size_t>(segments)];
}

/// Screen pixels per unit of the node's frame, along its shorter axis.
float PixelsPerUnit(const Affine& toWorld) {
    // The lower bound keeps a node scaled to nothing from causing a division by zero in
    // AddRounded.
    return std::max(1e-4f, std::min(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)));
}

}  // namespace

Vec2 TexturedRect::UvAt(Vec2 point) const {
    // A side of length zero gives share 0 instead of a division by zero. The share is not clamped:
    // the outer rim of a rounded rectangle lies slightly outside it and gets coordinates slightly
    // beyond the area's.
    const Vec2 share{rect.width != 0 ? (point.x - rect.x) / rect.width : 0,
                     rect.height != 0 ? (point.y - rect.y) / rect.height : 0};
    return uvBottomLeft + share * (uvTopRight - uvBottomLeft);
}

namespace ImageShapes {

TexturedRect Fit(const Rect& rect, const Sprite::Frame& frame, ImageFit fit) {
    TexturedRect area{rect, frame.uvBottomLeft, frame.uvTopRight};
    // Stretching and tiling keep the whole rectangle and the whole frame. So does an empty sprite
    // or rectangle, which has no aspect to divide by.
    if (fit == ImageFit::Stretch || fit == ImageFit::Tile || frame.size.x <= 0 || frame.size.y <= 0 ||
        rect.width <= 0 || rect.height <= 0) {
        return area;
    }
    const float spriteAspect = frame.size.x / frame.size.y;
    const float rectAspect = rect.width / rect.height;
    if (fit == ImageFit::Contain) {
        // The side that runs out first decides. A sprite of 200 x 100 in a square of 100 becomes
        // 100 x 50, with 25 free above and below.
        const Vec2 size = rectAspect > spriteAspect ? Vec2{rect.height * spriteAspect, rect.height}
                                                    : Vec2{rect.width, rect.width / spriteAspect};
        area.rect = Rect{rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
        return area;
    }
    // Cover: the middle of the sprite, as much of it as has the rectangle's shape.
    const Vec2 shown =
        rectAspect > spriteAspect ? Vec2{1, spriteAspect / rectAspect} : Vec2{rectAspect / spriteAspect, 1};
    // For a sprite of 200 x 100 in a square, `shown` is {0.5, 1}: the full height and the middle
    // half of the width, from a quarter to three quarters of the frame. The rectangle stays as it
    // is; only the texture coordinates narrow.
    const Vec2 middle = (frame.uvBottomLeft + frame.uvTopRight) / 2.0f;
    const Vec2 half = (frame.uvTopRight - frame.uvBottomLeft) * shown / 2.0f;
    area.uvBottomLeft = middle - half;
    area.uvTopRight = middle + half;
    return area;
}

void AddNineSlice(DrawList& list, const Affine& toWorld, const Rect& rect, const Sprite::Frame& frame,
                  float borderScale, std::uint32_t color, bool hollow) {
    const Vec4 border = frame.border;
    // The bound keeps a frame of size zero from dividing by zero.
    const Vec2 uvPerUnit = (frame.uvTopRight - frame.uvBottomLeft) / glm::max(frame.size, Vec2{1e-6f});
    Vec4 shown = border * borderScale;
    // Margins that do not fit shrink together, so that the corners still meet.
    if (const float across = shown.x + shown.z; across > rect.width) {
        // Margins of 30 and 10 on a width of 20 add up to 40, so they are halved to 15 and 5 and
        // the middle column vanishes. The sum is taken before either margin changes, which keeps
        // their proportion.
        shown.x *= rect.width / across;
        shown.z *= rect.width / across;
    }
    if (const float up = shown.y + shown.w; up > rect.height) {
        shown.y *= rect.height / up;
        shown.w *= rect.height / up;
    }

    const std::array<float, 4> xs{rect.x, rect.x + shown.x, rect.x + rect.width - shown.z, rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + shown.y, rect.y + rect.height - shown.w, rect.y + rect.height};
    // The texture is cut at the sprite's own border, not at the scaled or shrunken one, so a
    // corner drawn smaller still shows its whole picture.
    const std::array<float, 4> us{frame.uvBottomLeft.x, frame.uvBottomLeft.x + border.x * uvPerUnit.x,
                                  frame.uvTopRight.x - border.z * uvPerUnit.x, frame.uvTopRight.x};
    const std::array<float, 4> vs{frame.uvBottomLeft.y, frame.uvBottomLeft.y + border.y * uvPerUnit.y,
                                  frame.uvTopRight.y - border.w * uvPerUnit.y, frame.uvTopRight.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border of zero, or margins that meet, leave a column or row without extent.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            if (hollow && row == 1 && column == 1) continue;
            list.AddRect(toWorld, Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         {us[column], vs[row]}, {us[column + 1], vs[row + 1]}, color);
        }
    }
}

void AddTiled(DrawList& list, const Affine& toWorld, const Rect& rect, const Sprite::Frame& frame,
              std::uint32_t color) {
    // With a size of zero the loops below would never advance.
    if (frame.size.x <= 0 || frame.size.y <= 0) return;
    const TexturedRect tile{{0, 0, frame.size.x, frame.size.y}, frame.uvBottomLeft, frame.uvTopRight};
    for (float y = rect.y; y < rect.y + rect.height; y += frame.size.y) {
        for (float x = rect.x; x < rect.x + rect.width; x += frame.size.x) {
            // The last tile of a row or column is cut, not squeezed. A width of 250 with tiles of
            // 100 gives 100, 100 and 50, and UvAt ends the last one at half the texture. `tile`
            // starts at 0, so the size serves as the point to look up.
            const Vec2 size = glm::min(frame.size, Vec2{rect.x + rect.width - x, rect.y + rect.height - y});
            list.AddRect(toWorld, {x, y, size.x, size.y}, tile.UvAt({0, 0}), tile.UvAt(size), color);
        }
    }
}

void AddRounded(DrawList& list, const Affine& toWorld, const TexturedRect& area, float radius, std::uint32_t color) {
    const Rect& rect = area.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    const float pixelsPerUnit = PixelsPerUnit(toWorld);
    // The fade is one screen pixel wide, in the node's units: 0.5 at a scale of 2. The cap at half
    // the shorter side also keeps the lower bound of the clamp below from exceeding the upper one.
    const float feather = std::min(1 / pixelsPerUnit, std::min(rect.width, rect.height) / 2);
    // The geometric edge lies in the middle of the fade, where a pixel is half covered.
    const float arc = std::clamp(radius, feather / 2, std::min(rect.width, rect.height) / 2);
    // Not negative, since `arc` is at least half the feather. A radius of 10 with a feather of 1
    // gives 9.5 inside and 10.5 outside.
    const float inner = arc - feather / 2;
    const float outer = arc + feather / 2;
    // The number of steps grows with the arc's length on the screen. An outer radius of 10.5
    // pixels has a quarter arc of about 16.5, which at 3 pixels a step makes 6 steps.
    const int segments = std::clamp(
        static_cast<int>(std::ceil(outer * pixelsPerUnit * std::numbers::pi_v<float> / 2 / CORNER_SEGMENT_PIXELS)),
        MIN_CORNER_SEGMENTS, MAX_CORNER_SEGMENTS);

    const Vec2 min = rect.Min() + arc;
    const Vec2 max = rect.Max() - arc;
    // Bottom right, top right, top left, bottom left: the order in which CornerDirections goes
    // round. Another order would put the arcs at the wrong corners.
    const std::array<Vec2, 4> centres{Vec2{max.x, min.y}, max, Vec2{min.x, max.y}, min};
    const std::vector<Vec2>& directions = CornerDirections(segments);
    // Each corner owns `segments` + 1 directions in a row. With 6 steps, 0 to 6 belong to the
    // bottom right corner and 7 to 13 to the top right.
    const auto corner = [&](std::size_t i) { return centres[i / (segments + 1)]; };
    // The same colour with its alpha bits cleared, so that the rim fades out without changing hue.
    const std::uint32_t clear = color & ~ALPHA_MASK;
    const Vec2 middle = rect.Center();
    for (std::size_t i = 0; i < directions.size(); ++i) {
        // Wraps round to close the shape. From the last direction of one corner to the first of
        // the next the angle stays the same and only the centre changes, which makes the straight
        // side.
        const std::size_t next = (i + 1) % directions.size();
        const Vec2 innerHere = corner(i) + directions[i] * inner;
        const Vec2 innerNext = corner(next) + directions[next] * inner;
        const Vec2 outerHere = corner(i) + directions[i] * outer;
        const Vec2 outerNext = corner(next) + directions[next] * outer;
        // A solid fan from the middle up to the inner edge; the quad after it carries the fade
        // from there to the outer edge.
        AddTriangle(list, toWorld, area, middle, innerHere, innerNext, color);
        list.AddQuad(toWorld, {innerHere, outerHere, outerNext, innerNext},
                     {area.UvAt(innerHere), area.UvAt(outerHere), area.UvAt(outerNext), area.UvAt(innerNext)},
                     {color, clear, clear, color});
    }
}

void AddFilled(DrawList& list, const Affine& toWorld, const TexturedRect& area, ImageFill fill, float amount,
               std::uint32_t color) {
    const Rect& rect = area.rect;
    if (amount <= 0) return;
    // AddPart looks up the coordinates of the part it draws, so a smaller amount uncovers less of
    // the picture instead of squeezing it.
    if (amount >= 1) return AddPart(list, toWorld, area, rect, color);
    if (fill == ImageFill::Horizontal)
        return AddPart(list, toWorld, area, {rect.x, rect.y, rect.width * amount, rect.height}, color);
    if (fill == ImageFill::Vertical)
        return AddPart(list, toWorld, area, {rect.x, rect.y, rect.width, rect.height * amount}, color);

    // Angles are measured clockwise from the top in a square that is then stretched over the rectangle, so that a
    // quarter is always the top right quarter.
    const Vec2 middle = rect.Center();
    const Vec2 half = rect.Size() / 2.0f;
    const auto edgeAt = [&](float degrees) {
        const float radians = glm::radians(degrees);
        const Vec2 direction{std::sin(radians), std::cos(radians)};
        // Dividing by the larger component pushes the point from the circle out to the square. At
        // 30 degrees (0.5, 0.87) becomes (0.58, 1), a point on the top side, which `half` then
        // stretches to the rectangle.
        return middle + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * half;
    };
    const float end = amount * 360;
    // The corners lie at 45, 135, 225 and 315 degrees, and each is the end of a step, so no
    // triangle cuts one off. An amount of 0.3 ends at 108 degrees and takes three triangles: 0 to
    // 45, 45 to 90 and 90 to 108.
    for (float start = 0; start < end; start += RADIAL_SEGMENT_DEGREES) {
        AddTriangle(list, toWorld, area, middle, edgeAt(start), edgeAt(std::min(end, start + RADIAL_SEGMENT_DEGREES)),
                    color);
    }
}

}  // namespace ImageShapes
