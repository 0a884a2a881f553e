#pragma once

#include "engine/geometry.h"

/// The limits of the world map's panel: it may move as far as keeps the screen covered, and no further.

namespace MapPanel {

/// What `ClampInScreen` moved.
enum class Clamped { None = 0, X = 1, Y = 2 };

/// Moves `position` (the panel's local position) into range. `panelSize` is the scaled panel. A panel no taller than
/// the screen is held at y 0; a narrower one is not supported.
Clamped ClampInScreen(Vec2& position, Vec2 panelSize, Vec2 screenSize);

/// The panel position that puts the icon at local `iconPosition` in the middle of the screen, clamped.
Vec2 CentreOn(Vec2 iconPosition, Vec2 panelSize, Vec2 screenSize);

/// A flick's glide: the step after `delta`, and whether it ended.
struct Glide {
    Vec2 delta;
    bool done;
};
inline constexpr float GLIDE_DECAY = 0.9f;
inline constexpr float GLIDE_STOP = 1;
Glide NextGlide(Vec2 delta, Clamped clamped);

}  // namespace MapPanel
