/*
 * Pure arithmetic for the board's zoom and position: the caller passes in the current state and
 * applies the result itself.
 */
#include "jigsaw/board_view_math.h"

#include <algorithm>

namespace {

// The board may be pushed half its area's size further than its edges, so that a corner can be brought to the middle.
constexpr float panReachOfArea = 1.5f;

}  // namespace

float FitScale(float areaWidth, float areaHeight, float boardSide) {
    return std::min(areaWidth, areaHeight) / boardSide;
}

// The zoom changes by addition, not by ratio: from zoom 1, fingers spreading from 200 to 450
// pixels add 250 / 500 and give 1.5.
float PinchScale(float scaleAtBegin, float distanceAtBegin, float distance, float scaleMin, float scaleMax) {
    return std::clamp(scaleAtBegin + (distance - distanceAtBegin) / pinchPixelsPerScale, scaleMin, scaleMax);
}

Vec2 ClampBoardPosition(Vec2 position, float scale, float boardSide, const Rect& area) {
    const float left = area.x, right = area.x + area.width, bottom = area.y, top = area.y + area.height;
    // An area from 0 to 1000 and a board 512 wide after zoom give (1500 + 512) / 2 = 1006, so x
    // stays between -6 and 1006. The two bounds cannot cross, as twice this exceeds the area's
    // width.
    const float halfW = (area.width * panReachOfArea + scale * boardSide) / 2;
    const float halfH = (area.height * panReachOfArea + scale * boardSide) / 2;
    if (position.x - halfW > left) position.x = left + halfW;
    if (position.x + halfW < right) position.x = right - halfW;
    if (position.y - halfH > bottom) position.y = bottom + halfH;
    if (position.y + halfH < top) position.y = top - halfH;
    return position;
}

Vec2 ClampIntoRect(Vec2 point, const Rect& rect) {
    if (point.x < rect.x) point.x = rect.x;
    if (point.x > rect.x + rect.width) point.x = rect.x + rect.width;
    if (point.y < rect.y) point.y = rect.y;
    if (point.y > rect.y + rect.height) point.y = rect.y + rect.height;
    return point;
}
