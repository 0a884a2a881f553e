/*
 * Keeps the map panel covering the screen: ClampInScreen limits a position, CentreOn aims at an
 * icon within those limits, and NextGlide damps a flick and drops its motion along the clamped
 * axis.
 */
#include "screens/world/map_panel.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace MapPanel {

Clamped ClampInScreen(Vec2& position, Vec2 panelSize, Vec2 screenSize) {
    Clamped result = Clamped::None;
    const float hx = (panelSize.x - screenSize.x) / 2;
    if (position.x < -hx || position.x > hx) {
        position.x = std::clamp(position.x, -hx, hx);
        result = Clamped::X;
    }
    // A panel 800 high on a screen of 1000 would give -100; the floor of 0 keeps the bounds in
    // order for std::clamp.
    const float hy = std::max((panelSize.y - screenSize.y) / 2, 0.0f);
    if (position.y < -hy || position.y > hy) {
        position.y = std::clamp(position.y, -hy, hy);
        result = Clamped::Y;
    }
    return result;
}

Vec2 CentreOn(Vec2 iconPosition, Vec2 panelSize, Vec2 screenSize) {
    Vec2 target = -iconPosition;
    ClampInScreen(target, panelSize, screenSize);
    return target;
}

Glide NextGlide(Vec2 delta, Clamped clamped) {
    if (clamped == Clamped::X) delta.x = 0;
    if (clamped == Clamped::Y) delta.y = 0;
    delta *= GLIDE_DECAY;
    if (glm::length(delta) < GLIDE_STOP) return {{0, 0}, true};
    return {delta, false};
}

}  // namespace MapPanel
