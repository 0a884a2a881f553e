#pragma once

#include "engine/scene/component.h"

class Image;
class Toggle;

/// Shows one image while its toggle is on and another while it is off.
class ToggleButton : public Component {
public:
    static void Describe(Schema<ToggleButton>& schema);

private:
    void Start() override;
    void Show(bool on);

    Ref<Image> imageOn;
    Ref<Image> imageOff;
    Ref<Toggle> toggle;
};

/// Fades a mark in as its toggle goes on, and out as it goes off.
class ToggleButtonMark : public Component {
public:
    static constexpr float FADE_SECONDS = 0.1f;

    static void Describe(Schema<ToggleButtonMark>& schema);

private:
    void Start() override;
    void Show(bool on);

    Ref<SceneNode> mark;
};
