#pragma once

#include "engine/geometry.h"

/// One finger, as the node under it sees it. Positions are screen pixels, which are world positions too.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};  ///< Since the last frame.

    /// Set in `OnBeginDrag` to get no further drag events from this finger.
    bool dragRefused = false;
};

// A component takes pointer events by deriving from these too. An event goes to the topmost node hit, or to its nearest
// ancestor with a running handler of that kind; every such handler on that node gets it.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
    /// Also when another node takes over the drag, or the touch is cancelled.
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

/// Where no node takes the mouse wheel, it is a pinch in the polled touches.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};
