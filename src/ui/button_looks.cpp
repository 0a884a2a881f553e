/*
 * Gives buttons their pressed look through pointer events: one component shifts the content, the
 * other two recolour images and texts. The two differ in when they gather their graphics:
 * `ButtonPressDarker` at each press and release, `ButtonChildrenColor` once at start.
 */
#include "ui/button_looks.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace {

/// The active images and texts on the node and below.
std::vector<Graphic*> Shown(const SceneNode& node) {
    std::vector<Graphic*> graphics;
    for (Image* image : node.GetAllBelow<Image>()) graphics.push_back(image);
    for (Text* text : node.GetAllBelow<Text>()) graphics.push_back(text);
    return graphics;
}

}  // namespace

void ThickButton::Describe(Schema<ThickButton>& schema) {
    schema.Field("buttonContent", &ThickButton::buttonContent);
    schema.Field("offset", &ThickButton::offset);
}

void ThickButton::Awake() {
    // The resting height is read before any press; later layout changes to y are undone at the
    // next release.
    originY = buttonContent->LocalPosition().y;
}

void ThickButton::Start() {
    btn = Node().Get<Button>();
}

void ThickButton::OnPointerDown(PointerEvent& /*event*/) {
    if (!btn || !btn->Interactable()) return;
    const Vec3 at = buttonContent->LocalPosition();
    // Set from `originY` and not from the current y, so repeated presses do not add up: with a
    // rest at 0 and an offset of -10, y is -10 each time.
    buttonContent->SetLocalPosition(Vec3(at.x, originY + offset, at.z));
}

void ThickButton::OnPointerUp(PointerEvent& /*event*/) {
    // Restores without asking whether the button is interactable, so one disabled while held still
    // comes back.
    const Vec3 at = buttonContent->LocalPosition();
    buttonContent->SetLocalPosition(Vec3(at.x, originY, at.z));
}

void ButtonPressDarker::Describe(Schema<ButtonPressDarker>& schema) {
    schema.Field("dark", &ButtonPressDarker::dark);
}

void ButtonPressDarker::Start() {
    btn = Node().Get<Button>();
}

void ButtonPressDarker::Tint(Vec4 color) const {
    for (Graphic* graphic : Shown(Node())) graphic->SetColor(color);
}

void ButtonPressDarker::OnPointerDown(PointerEvent& /*event*/) {
    if (btn && btn->Interactable()) Tint({dark, dark, dark, 1});
}

void ButtonPressDarker::OnPointerUp(PointerEvent& /*event*/) {
    if (btn && btn->Interactable()) Tint({1, 1, 1, 1});
}

void ButtonChildrenColor::Start() {
    button = Node().Get<Button>();
    // Graphics added below the node after this are not tinted.
    for (Graphic* graphic : Shown(Node())) graphics.emplace_back(graphic);
}

void ButtonChildrenColor::Tint(Vec4 color) const {
    for (const Ref<Graphic>& graphic : graphics) {
        // A graphic may have been destroyed since it was collected.
        if (graphic) graphic->SetColor(color);
    }
}

void ButtonChildrenColor::OnPointerDown(PointerEvent& /*event*/) {
    if (button) Tint(button->pressedColor * button->colorMultiplier);
}

void ButtonChildrenColor::OnPointerUp(PointerEvent& /*event*/) {
    if (button) Tint(button->normalColor * button->colorMultiplier);
}
