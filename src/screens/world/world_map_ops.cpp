#include "screens/world/world_map_ops.h"

#include <glm/geometric.hpp>

void WorldMapOps::Describe(Schema<WorldMapOps>& schema) {
    schema.Field("screenRect", &WorldMapOps::screenRect);
    schema.Optional("hint", &WorldMapOps::hint);
    schema.State("dragged", &WorldMapOps::Dragged);
}

MapPanel::Clamped WorldMapOps::ClampInScreen(Vec2& position) const {
    const Vec3 scale = Node().LocalScale();
    const Vec2 panel = Node().Size() * Vec2(scale.x, scale.y);
    return MapPanel::ClampInScreen(position, panel, screenRect->Size());
}

Vec2 WorldMapOps::CentredOn(Vec2 mapPoint) const {
    Vec2 target = -mapPoint * Vec2(Node().LocalScale());
    ClampInScreen(target);
    return target;
}

void WorldMapOps::Clamp() {
    Vec2 position = Node().AnchoredPosition();
    const MapPanel::Clamped clamped = ClampInScreen(position);
    if (clamped != MapPanel::Clamped::None || position != Node().AnchoredPosition())
        Node().SetAnchoredPosition(position);
    if (autoMoving) {
        const MapPanel::Glide glide = MapPanel::NextGlide(glideDelta, clamped);
        glideDelta = glide.delta;
        autoMoving = !glide.done;
    }
}

void WorldMapOps::Update(float seconds) {
    clock += seconds;
    if (!autoMoving) return;
    Node().SetAnchoredPosition(Node().AnchoredPosition() + glideDelta);
    Clamp();
}

void WorldMapOps::OnPointerDown(PointerEvent& event) {
    autoMoving = false;
    dragging = true;
    dragged = false;
    beginPointer = event.position;
    beginPanel = Node().AnchoredPosition();
    lastPointer = event.position;
    lastRecord = clock;
    glideDelta = {0, 0};
    if (hint) hint->SetActive(false);
}

void WorldMapOps::OnPointerUp(PointerEvent& /*event*/) {
    dragging = false;
    autoMoving = true;
}

void WorldMapOps::OnBeginDrag(PointerEvent& event) {
    OnDrag(event);
}

void WorldMapOps::OnDrag(PointerEvent& event) {
    if (!dragging) return;
    // Screen pixels to the panel parent's units.
    const SceneNode* parent = Node().Parent();
    const Vec2 scale = parent ? Vec2(parent->WorldScale()) : Vec2(1, 1);
    glideDelta = (event.position - lastPointer) * FLICK_SHARE / scale;
    if (clock - lastRecord > FLICK_WINDOW) {
        lastRecord = clock;
        lastPointer = event.position;
    }
    const Vec2 moved = event.position - beginPointer;
    Node().SetAnchoredPosition(beginPanel + moved / scale);
    if (glm::length(moved / scale) > DRAG_SLOP) dragged = true;
    Clamp();
}

void WorldMapOps::OnEndDrag(PointerEvent& /*event*/) {
    dragging = false;
    autoMoving = true;
}
