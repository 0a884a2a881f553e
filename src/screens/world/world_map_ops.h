#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "screens/world/map_panel.h"

/// The world map's panel under one finger: it follows the drag, glides on after a flick, slows down and stays within
/// the range that keeps the screen covered. A drag that begins on a place drags the map, as the places take none.
class WorldMapOps : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<WorldMapOps>& schema);

    /// Set once the current drag has moved the finger more than `DRAG_SLOP` units, until it ends; a place pressed at
    /// its start then opens nothing.
    bool Dragged() const { return dragged; }
    /// Moves `position` into range.
    MapPanel::Clamped ClampInScreen(Vec2& position) const;
    /// Where the panel is in range with the given local point of the map in the middle of the screen.
    Vec2 CentredOn(Vec2 mapPoint) const;

    static constexpr float DRAG_SLOP = 5;
    static constexpr float FLICK_SHARE = 0.3f;   // Of the finger's recent motion, carried into the glide per frame.
    static constexpr float FLICK_WINDOW = 0.1f;  // Seconds over which that motion is measured.

    Ref<SceneNode> screenRect;  ///< The visible area.
    Ref<SceneNode> hint;        ///< Optional: the choose-a-place hint, which a drag sends away.

private:
    void Update(float seconds) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void Clamp();
    void StopGlide();

    bool dragging = false;
    int dragFinger = 0;
    bool dragged = false;
    bool autoMoving = false;
    Vec2 beginPointer{0, 0};
    Vec2 beginPanel{0, 0};
    Vec2 lastPointer{0, 0};
    Vec2 glideDelta{0, 0};
    float clock = 0;
    float lastRecord = 0;
};
