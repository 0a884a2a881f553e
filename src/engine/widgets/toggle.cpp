#include "engine/widgets/toggle.h"

#include "engine/scene/schema.h"
#include "engine/scene/stage.h"

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Control>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Optional("group", &Toggle::group);
    schema.Optional("onLook", &Toggle::onLook);
    schema.Optional("offLook", &Toggle::offLook);
    schema.Field("onValueChanged", &Toggle::onValueChanged);
    schema.State("isOn", &Toggle::IsOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // The others go off first, so that every handler finds at most one toggle of the group on.
    if (value) {
        for (const Ref<Toggle>& other : OthersOn()) {
            if (other) other->SetIsOn(false);
        }
    }
    isOn = value;
    ShowState();
    onValueChanged.Invoke(*this, isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (value) {
        for (const Ref<Toggle>& other : OthersOn()) other->SetIsOnWithoutNotify(false);
    }
    isOn = value;
    ShowState();
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (!TakesInput()) return;
    if (isOn && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

std::vector<Ref<Toggle>> Toggle::OthersOn() const {
    std::vector<Ref<Toggle>> found;
    if (!group) return found;
    // A group does not list its toggles: they name it, and they may lie anywhere, hidden ones too.
    for (Toggle* toggle : Stage::Current().Root().GetAllBelow<Toggle>(Search::All)) {
        if (toggle != this && toggle->isOn && toggle->group == group.Get()) found.emplace_back(toggle);
    }
    return found;
}
