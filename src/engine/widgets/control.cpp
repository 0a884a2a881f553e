/*
 * Keeps whether a control is pressed, and shows it by the scale of the node and the tint of a
 * graphic. Pointer events, disabling and SetInteractable change the state through SetPressed,
 * which does nothing when it stays the same. ShowLook then picks the tint from the flags, so a
 * colour changed from outside shows only when it next runs.
 */
#include "engine/widgets/control.h"

#include <glm/common.hpp>

#include "engine/scene/schema.h"
#include "engine/widgets/canvas.h"

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable);
    schema.Optional("targetGraphic", &Control::targetGraphic);
    schema.Field("pressScale", &Control::pressScale);
    schema.Field("normalColor", &Control::normalColor);
    schema.Field("pressedColor", &Control::pressedColor);
    schema.Field("disabledColor", &Control::disabledColor);
    schema.Field("colorMultiplier", &Control::colorMultiplier);
    schema.State("interactable", &Control::Interactable);
}

void Control::SetInteractable(bool value) {
    interactable = value;
    if (!interactable && pressed) {
        // SetPressed shows the look itself, after undoing the press scale.
        SetPressed(false);
    } else {
        ShowLook();
    }
}

bool Control::TakesInput() const {
    if (!IsRunning() || !interactable) return false;
    for (const SceneNode* node = &Node(); node; node = node->Parent()) {
        // The walk starts at the control's own node, so a group there counts too.
        if (const auto* group = node->Get<CanvasGroup>(); group && group->IsRunning() && !group->interactable) {
            return false;
        }
    }
    return true;
}

void Control::OnPointerDown(PointerEvent& /*event*/) {
    if (TakesInput()) SetPressed(true);
}

void Control::OnPointerUp(PointerEvent& /*event*/) {
    // TakesInput is not asked here: a control whose group was switched off during the press must
    // still be released.
    SetPressed(false);
}

void Control::OnEnable() {
    ShowLook();
}

void Control::OnDisable() {
    // Without this, a control disabled during a press would keep its press scale.
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    // Keeps each multiplication paired with one division: two presses in a row scale the node
    // once.
    if (pressed == value) return;
    pressed = value;
    // The scale is multiplied and divided rather than stored, so that an animation of the node's scale meanwhile
    // is kept; a press scale of zero could not be undone.
    if (pressScale > 0 && pressScale != 1) {
        const Vec3 factor{pressScale, pressScale, 1};
        Node().SetLocalScale(pressed ? Node().LocalScale() * factor : Node().LocalScale() / factor);
    }
    ShowLook();
}

void Control::ShowLook() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Being disabled wins over being pressed. A group that forbids input does not change the tint.
    const Color base = !interactable ? disabledColor : pressed ? pressedColor : normalColor;
    graphic->SetTint(glm::clamp(base * colorMultiplier, Color(0), Color(1)));
}
