#pragma once

#include <vector>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

class Button;
class Graphic;

/// A button whose content moves by `offset` while it is held, and back on release.
class ThickButton : public Component, public PressHandler {
public:
    static void Describe(Schema<ThickButton>& schema);
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void Awake() override;
    void Start() override;

    Ref<SceneNode> buttonContent;
    float offset = -10;
    Ref<Button> btn;
    float originY = 0;
};

/// A button that darkens all it shows while it is held.
class ButtonPressDarker : public Component, public PressHandler {
public:
    static void Describe(Schema<ButtonPressDarker>& schema);
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void Start() override;
    void Tint(Vec4 color) const;

    float dark = 200.0f / 255;
    Ref<Button> btn;
};

/// A button whose texts and images all take its pressed and normal colours.
class ButtonChildrenColor : public Component, public PressHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void Start() override;
    void Tint(Vec4 color) const;

    Ref<Button> button;
    std::vector<Ref<Graphic>> graphics;  // The texts and the images, collected once.
};
