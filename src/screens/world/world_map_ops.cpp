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

void WorldMapOps::OnPointerDown(PointerEvent& /*event*/) {
    // A finger on the bare map holds it still; one on a place lets it glide on until the finger drags.
    StopGlide();
    if (hint) hint->SetActive(false);
}

void WorldMapOps::OnPointerUp(PointerEvent& /*event*/) {
    if (!dragging) autoMoving = true;
}

void WorldMapOps::OnBeginDrag(PointerEvent& event) {
    // A second finger is no flick: the map stops under both, and follows neither until a finger starts anew.
    if (dragging) {
        dragging = false;
        StopGlide();
        event.dragRefused = true;
        return;
    }
    // A drag that begins on a place comes here too, since the place's button takes none; the router then cancels its
    // click.
    StopGlide();
    dragging = true;
    dragFinger = event.finger;
    dragged = false;
    beginPointer = event.position;
    beginPanel = Node().AnchoredPosition();
    lastPointer = event.position;
    lastRecord = clock;
    if (hint) hint->SetActive(false);
}

void WorldMapOps::OnDrag(PointerEvent& event) {
    if (!dragging || event.finger != dragFinger) return;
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

void WorldMapOps::OnEndDrag(PointerEvent& event) {
    // The lift's click came before this, so a drag that ends on a place has not opened it; the next tap will.
    if (event.finger != dragFinger) return;
    if (event.delta != Vec2(0, 0)) OnDrag(event);
    dragged = false;
    if (!dragging) return;
    dragging = false;
    autoMoving = true;
}

void WorldMapOps::StopGlide() {
    autoMoving = false;
    glideDelta = {0, 0};
}
