#include "engine/widgets/scroll_view.h"

#include <glm/common.hpp>

#include "engine/frame_time.h"
#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_motion.h"

namespace {

constexpr float WHEEL_STEP = 120;     // Canvas units that a notch of the wheel scrolls.
constexpr float VELOCITY_BLEND = 10;  // How fast, per second, the measured speed of a drag follows the finger.

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("onScrolled", &ScrollView::onScrolled);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = content->AnchoredPosition();
    Vec2 normalized{0, 0};
    // The content lies highest when its bottom, or its left edge, shows.
    for (int axis = 0; axis < 2; ++axis) {
        const float span = range.Size()[axis];
        if (span > 0) normalized[axis] = glm::clamp((range.Max()[axis] - position[axis]) / span, 0.0f, 1.0f);
    }
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    const Rect range = Range();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        position[axis] = range.Max()[axis] - glm::clamp(value[axis], 0.0f, 1.0f) * range.Size()[axis];
    }
    StopMovement();
    MoveContent(position);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!IsRunning()) return;
    dragging = true;
    dragStartPointer = Viewport().WorldToLocal(event.position);
    dragStartContent = content->AnchoredPosition();
    lastPosition = dragStartContent;
    velocity = {0, 0};
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging || !IsRunning()) return;
    const Vec2 moved = (Viewport().WorldToLocal(event.position) - dragStartPointer) * Axes();
    Vec2 position = dragStartContent + moved;
    // Past an end the content follows ever more reluctantly.
    const Rect range = Range();
    const Vec2 viewSize = Viewport().Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float end = glm::clamp(position[axis], range.Min()[axis], range.Max()[axis]);
        position[axis] = end + ScrollMotion::RubberBand(position[axis] - end, viewSize[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (!IsRunning()) return;
    // The wheel moves what the finger would: turned away from the player, it shows what lies above, or to the left.
    const Vec2 step = vertical ? Vec2{0, -WHEEL_STEP} : Vec2{WHEEL_STEP, 0};
    const Rect range = Range();
    StopMovement();
    MoveContent(glm::clamp(content->AnchoredPosition() + step * notches, range.Min(), range.Max()));
}

void ScrollView::Awake() {
    if (!Viewport().Get<RectClip>()) Viewport().Add<RectClip>();
    // The items scrolled out of the viewport cost a long list nothing to draw.
    content->SetCullsChildren(true);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    const Vec2 position = content->AnchoredPosition();
    if (dragging) {
        // The speed that the content keeps when the finger lets go: the last frames' movement, smoothed.
        const Vec2 measured = (position - lastPosition) / seconds;
        velocity = glm::mix(velocity, measured, glm::min(1.0f, seconds * VELOCITY_BLEND));
    } else {
        const Rect range = Range();
        Vec2 next = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (Axes()[axis] == 0) {
                velocity[axis] = 0;
                continue;
            }
            const auto step =
                ScrollMotion::Coast(position[axis], velocity[axis], range.Min()[axis], range.Max()[axis], seconds);
            next[axis] = step.position;
            velocity[axis] = step.velocity;
        }
        MoveContent(next);
    }
    lastPosition = content->AnchoredPosition();
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const SceneNode& viewport = Viewport();
    const Rect view = viewport.LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 scale{content->LocalScale()};
    // The content's corners relative to its anchored position, in the viewport's frame.
    const Vec2 low = own.Min() * scale;
    const Vec2 high = own.Max() * scale;
    const Vec2 toAnchored = content->AnchoredPosition() - Vec2(content->LocalPosition());
    Vec2 least{0, 0};
    Vec2 most{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] - low[axis] >= view.Size()[axis]) {
            least[axis] = view.Max()[axis] - high[axis];
            most[axis] = view.Min()[axis] - low[axis];
        } else if (axis == 0) {
            least[axis] = most[axis] = view.Min()[axis] - low[axis];  // Short content starts at the left,
        } else {
            least[axis] = most[axis] = view.Max()[axis] - high[axis];  // and at the top.
        }
    }
    return Rect::Between(least + toAnchored, most + toAnchored);
}

void ScrollView::MoveContent(Vec2 position) {
    if (position == content->AnchoredPosition()) return;
    content->SetAnchoredPosition(position);
    onScrolled.Invoke(*this);
}
