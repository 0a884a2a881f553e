#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/event.h"
#include "engine/scene/scene_node.h"

/// Moves its content under a finger or the wheel, with inertia and elastic ends. The content's parent is the viewport.
/// A child that takes drags itself may pass them on to the three drag handlers.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(Schema<ScrollView>& schema);

    SceneNode& Content() const { return *content; }
    SceneNode& Viewport() const { return *content->Parent(); }

    /// How far it is scrolled: (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void StopMovement() { velocity = {0, 0}; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(float notches) override;

    bool horizontal = false;
    bool vertical = true;
    Event<> onScrolled;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

    /// The lowest and highest anchored positions at which the content leaves no gap.
    Rect Range() const;
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// Raises `onScrolled` when the content really moves.
    void MoveContent(Vec2 position);

    Ref<SceneNode> content;
    bool dragging = false;
    Vec2 dragStartPointer{0, 0};
    Vec2 dragStartContent{0, 0};
    Vec2 lastPosition{0, 0};
    Vec2 velocity{0, 0};  // Units a second.
};
