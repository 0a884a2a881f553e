#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/graphic.h"

/// What buttons, toggles and sliders share: they can be switched off, and they show that they are pressed.
class Control : public Component, public PressHandler {
public:
    static void Describe(Schema<Control>& schema);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// Running and interactable, and no canvas group above forbids it.
    bool TakesInput() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    // The tints of `targetGraphic`.
    Color normalColor = WHITE;
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 1};
    float colorMultiplier = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPressed(bool value);
    void ShowLook();

    Ref<Graphic> targetGraphic;
    float pressScale = 1;  // Of the node, while it is pressed.
    bool interactable = true;
    bool pressed = false;
};
