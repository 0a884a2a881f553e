#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/control.h"

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    bool allowSwitchOff = false;  ///< Whether a tap may switch off the one that is on.
};

/// A switch that a tap flips.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// A new value runs the handlers.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEvent& event) override;

    Event<bool> onValueChanged;
    Ref<ToggleGroup> group;

private:
    void Awake() override { ShowState(); }
    void ShowState();
    std::vector<Ref<Toggle>> OthersOn() const;

    bool isOn = false;
    Ref<SceneNode> onLook;
    Ref<SceneNode> offLook;
};
