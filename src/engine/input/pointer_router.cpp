/*
 * Keeps a record for each finger that is down and turns platform events into press, click, drag
 * and wheel calls on scene nodes. `Route` refreshes the polled touches first, then handles downs,
 * ups and wheel turns in order of arrival, and sends the moves last. `Down` settles which nodes
 * get the press, click and drag; `Move` and `Up` work from those stored references. `fingers`
 * serves the handlers and `held` the polled touches, and the same events feed both.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>
#include <cmath>

#include "engine/faults.h"
#include "engine/scene/scene_node.h"

namespace {

constexpr int PINCH_FINGER = 1000;       // The wheel's two fingers, above any real one.
constexpr float PINCH_SPREAD = 200;      // Screen pixels between each of them and the pointer.
constexpr float PINCH_PER_NOTCH = 1.1f;  // How much a notch spreads or closes them.

/// The node that takes events of that kind for the hit: the hit itself or its nearest ancestor with a running handler.
template <class Handler>
SceneNode* Taker(SceneNode* hit) {
    for (SceneNode* node = hit; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // A handler that is not running is passed over, so the event climbs on to an ancestor.
            // Each kind is searched separately: a press may go to a button while the drag goes to
            // a list around it.
            if (dynamic_cast<Handler*>(component.get()) && component->IsRunning()) return node;
        }
    }
    return nullptr;
}

/// Every running handler of that kind on the node; the call may destroy the node, whose memory lasts the frame.
template <class Handler, class Call>
void Send(const Ref<SceneNode>& target, Call call) {
    SceneNode* node = target.Get();
    if (!node) return;
    // Collected before the first call, because a handler may add or remove components and so
    // disturb the node's own list.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node->Components()) {
        if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const Ref<Component>& component : handlers) {
        // Checked again just before each call, as an earlier handler may have stopped or destroyed
        // this one. The guard lets the remaining handlers run after a fault.
        if (component && component->IsRunning()) Faults::Guard([&] { call(*dynamic_cast<Handler*>(component.Get())); });
    }
}

SceneNode* TopHit(Vec2 position) {
    const auto hits = Input::Raycast(position);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace

void PointerRouter::Route(const std::vector<PlatformEvent>& events) {
    using Type = PlatformEvent::Type;
    // Comes before any handler is called, so a handler that polls `Input` sees this frame's
    // touches.
    UpdateTouches(events);
    for (const PlatformEvent& event : events) {
        const Vec2 position{event.x, event.y};
        switch (event.type) {
            case Type::TouchDown:
                Down(event.finger, position);
                break;
            case Type::TouchMove:
                // Only noted here and sent after the loop. A finger without a record, such as one
                // dropped by `CancelAll`, is ignored.
                if (auto found = fingers.find(event.finger); found != fingers.end()) {
                    found->second.event.position = position;
                    found->second.moved = true;
                }
                break;
            case Type::TouchUp:
            case Type::TouchCancel:
                Up(event.finger, position, event.type == Type::TouchCancel);
                break;
            case Type::Wheel:
                Wheel(position, event.notches);
                break;
            default:
                break;
        }
    }
    // Moves are merged: one drag event a frame, at the frame's last position.
    for (auto& [number, finger] : fingers) {
        // A finger that lifted in this frame has left the map, so its last movement shows only in
        // the delta that `Up` computes.
        if (finger.moved) Move(finger);
    }
}

void PointerRouter::CancelAll() {
    // `Up` erases from `fingers`, so the loop that calls it runs over a copy.
    std::vector<std::pair<int, Vec2>> down;
    for (const auto& [number, finger] : fingers) down.emplace_back(number, finger.event.position);
    for (const auto& [number, position] : down) Up(number, position, true);
    // Fingers still on the screen leave the polled touches as well; their later moves and lifts
    // find no entry until they come down again.
    held.clear();
}

void PointerRouter::Down(int number, Vec2 position) {
    // A second down without a lift between cancels the old press first, so its handlers still get
    // their `OnPointerUp`.
    if (fingers.contains(number)) Up(number, position, true);
    Finger& finger = fingers[number];
    finger.event = {};
    finger.event.finger = number;
    finger.event.position = finger.event.pressPosition = finger.lastPosition = position;
    SceneNode* hit = TopHit(position);
    // The takers are chosen once, at the press. Later events go to these nodes even when the
    // finger has moved off them.
    finger.pressed = Taker<PressHandler>(hit);
    finger.clicked = Taker<ClickHandler>(hit);
    finger.dragged = Taker<DragHandler>(hit);
    PointerEvent& event = finger.event;
    Send<PressHandler>(finger.pressed, [&](PressHandler& handler) { handler.OnPointerDown(event); });
}

void PointerRouter::Move(Finger& finger) {
    PointerEvent& event = finger.event;
    finger.moved = false;
    event.delta = event.position - finger.lastPosition;
    // Measured from the press, not from the last frame: moves of 6 and then 5 pixels the same way
    // make 11 and start the drag, with a delta of 5.
    if (!finger.dragging && finger.dragged && glm::length(event.position - event.pressPosition) >= DRAG_THRESHOLD) {
        finger.dragging = true;
        event.dragRefused = false;
        Send<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnBeginDrag(event); });
        if (event.dragRefused) {
            finger.dragging = false;
            // Without a drag target the threshold test cannot pass again for this press. The press
            // and click targets stay, so a click is still possible.
            finger.dragged = nullptr;
        } else if (finger.dragged != finger.pressed.Get() || finger.dragged != finger.clicked.Get()) {
            // Another node took the drag: the press ends and there is no click.
            if (finger.dragged != finger.pressed.Get()) {
                Send<PressHandler>(finger.pressed, [&](PressHandler& handler) { handler.OnPointerUp(event); });
                // Cleared so that `Up` does not send a second `OnPointerUp`.
                finger.pressed = nullptr;
            }
            // The click survives a drag only when one node takes press, click and drag alike.
            finger.clicked = nullptr;
        }
    } else if (finger.dragging) {
        // Not reached in the frame that begins the drag: `OnBeginDrag` carries that frame's delta,
        // and `OnDrag` starts with the next move.
        Send<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnDrag(event); });
    }
    finger.lastPosition = event.position;
}

void PointerRouter::Up(int number, Vec2 position, bool cancelled) {
    const auto found = fingers.find(number);
    if (found == fingers.end()) return;
    // Taken out of the map before any handler runs, so a handler that leads back into the router,
    // say through `CancelAll`, does not end this press twice.
    Finger finger = std::move(found->second);
    fingers.erase(found);
    PointerEvent& event = finger.event;
    event.delta = position - finger.lastPosition;
    event.position = position;
    // Sent before the hit test for the click, which therefore sees whatever this handler changed
    // in the scene.
    Send<PressHandler>(finger.pressed, [&](PressHandler& handler) { handler.OnPointerUp(event); });
    // A click needs the finger to lift over what it pressed.
    if (!cancelled && finger.clicked && Taker<ClickHandler>(TopHit(position)) == finger.clicked.Get()) {
        Send<ClickHandler>(finger.clicked, [&](ClickHandler& handler) { handler.OnPointerClick(event); });
    }
    // A drag that has begun gets its end on a cancel too, after the press and the click.
    if (finger.dragging) Send<DragHandler>(finger.dragged, [&](DragHandler& handler) { handler.OnEndDrag(event); });
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    if (SceneNode* taker = Taker<WheelHandler>(TopHit(position))) {
        Send<WheelHandler>(Ref<SceneNode>(taker), [&](WheelHandler& handler) { handler.OnWheel(notches); });
        return;
    }
    // Elsewhere the wheel pinches: two fingers spread or close about the pointer over three frames.
    const Vec2 spread{PINCH_SPREAD, 0};
    // The factor is a power of the notches, so opposite turns undo each other: one notch takes 200
    // pixels to 220, and minus one takes it to about 182.
    const Vec2 moved = spread * std::pow(PINCH_PER_NOTCH, notches);
    auto pair = [&](TouchPhase phase, Vec2 offset) {
        return std::vector<Touch>{{PINCH_FINGER, phase, position - offset},
                                  {PINCH_FINGER + 1, phase, position + offset}};
    };
    // This frame's touches are already set, so the pinch shows from the next frame on. Further
    // notches queue behind it, three frames each.
    pinchFrames.push_back(pair(TouchPhase::Began, spread));
    pinchFrames.push_back(pair(TouchPhase::Moved, moved));
    pinchFrames.push_back(pair(TouchPhase::Ended, moved));
}

void PointerRouter::UpdateTouches(const std::vector<PlatformEvent>& events) {
    using Type = PlatformEvent::Type;
    // A lifted finger was listed with its final phase in the last frame and goes now.
    std::erase_if(held, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    // The default for a finger without events in this frame; the loop below overwrites it.
    for (Touch& touch : held) touch.phase = TouchPhase::Stationary;
    bool back = false;
    for (const PlatformEvent& event : events) {
        const Vec2 position{event.x, event.y};
        // Looked up anew for each event, since adding a touch can move the vector's storage.
        auto found = std::find_if(held.begin(), held.end(), [&](const Touch& t) { return t.finger == event.finger; });
        switch (event.type) {
            case Type::TouchDown:
                if (found == held.end()) {
                    held.push_back({event.finger, TouchPhase::Began, position});
                } else {
                    *found = {event.finger, TouchPhase::Began, position};
                }
                break;
            case Type::TouchMove:
                if (found != held.end()) {
                    found->position = position;
                    // A finger that comes down and moves in one frame stays `Began`, so polling
                    // code does not miss the start.
                    if (found->phase != TouchPhase::Began) found->phase = TouchPhase::Moved;
                }
                break;
            case Type::TouchUp:
            case Type::TouchCancel:
                if (found != held.end()) {
                    found->position = position;
                    // The last phase wins: a tap that comes down and lifts within one frame is
                    // listed once, as `Ended`.
                    found->phase = event.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
                break;
            case Type::Back:
                back = true;
                break;
            default:
                break;
        }
    }
    // Pinch touches join this copy and not `held`, where the next frame would turn them
    // `Stationary` and keep them.
    std::vector<Touch> touches = held;
    if (!pinchFrames.empty()) {
        for (const Touch& touch : pinchFrames.front()) touches.push_back(touch);
        pinchFrames.erase(pinchFrames.begin());
    }
    Input::SetFrame(std::move(touches), back);
}
