#pragma once

#include <vector>

#include "engine/geometry.h"

class SceneNode;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
};

/// This frame's input, for components that poll.
namespace Input {

/// In the order in which the fingers came down; one that lifted is still listed in that frame.
const std::vector<Touch>& Touches();

/// The back key went down in this frame.
bool BackPressed();

/// Every hit target at that screen point, topmost first.
std::vector<SceneNode*> Raycast(Vec2 point);

}  // namespace Input
