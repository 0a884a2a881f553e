#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/ref.h"
#include "platform/window.h"

/// Turns a frame's fingers into pointer events for the nodes under them, and into the polled touches.
class PointerRouter {
public:
    /// Drags begin once a finger has gone this far, in screen pixels.
    static constexpr float DRAG_THRESHOLD = 10;

    /// With this frame's touch, wheel and back events; others are passed over.
    void Route(const std::vector<PlatformEvent>& events);

    /// Ends every press and drag, as when the app goes to the background.
    void CancelAll();

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneNode> pressed;   // Whose press handlers took the press.
        Ref<SceneNode> clicked;   // Whose click handlers get the click.
        Ref<SceneNode> dragged;   // Whose drag handlers get the drag.
        Vec2 lastPosition{0, 0};  // At the last frame's end.
        bool dragging = false;
        bool moved = false;  // In this frame.
    };

    void Down(int number, Vec2 position);
    void Move(Finger& finger);
    void Up(int number, Vec2 position, bool cancelled);
    void Wheel(Vec2 position, float notches);
    void UpdateTouches(const std::vector<PlatformEvent>& events);

    std::map<int, Finger> fingers;
    std::vector<Touch> held;                      // Fingers that are down, for the polled touches.
    std::vector<std::vector<Touch>> pinchFrames;  // A wheel's pinch, a frame at a time.
};

namespace Input {

/// For the engine: what the polled functions return during this frame.
void SetFrame(std::vector<Touch> touches, bool backPressed);

}  // namespace Input
