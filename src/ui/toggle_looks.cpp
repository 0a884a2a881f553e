/*
 * Keeps the looks of a toggle in step with its state. Both components subscribe to the toggle's
 * onValueChanged in Start; ToggleButton swaps two images at once, while ToggleButtonMark fades one
 * node.
 */
#include "ui/toggle_looks.h"

#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "services/analytics_service.h"

void ToggleButton::Describe(Schema<ToggleButton>& schema) {
    schema.Field("imageOn", &ToggleButton::imageOn);
    schema.Field("imageOff", &ToggleButton::imageOff);
}

void ToggleButton::Start() {
    toggle = Node().Get<Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.Add(this, [this](bool on) { Show(on); });
    // The handler hears only later changes, so a toggle that starts on is shown here. One that
    // starts off keeps the images as the layout has them until its first change.
    if (toggle->IsOn()) Show(true);
}

void ToggleButton::Show(bool on) {
    imageOn->SetEnabled(on);
    imageOff->SetEnabled(!on);
}

void ToggleButtonMark::Describe(Schema<ToggleButtonMark>& schema) {
    schema.Field("mark", &ToggleButtonMark::mark);
}

void ToggleButtonMark::Start() {
    // Nothing is faded at start: the mark keeps its layout look until the toggle first changes.
    if (Toggle* toggle = Node().Get<Toggle>()) toggle->onValueChanged.Add(this, [this](bool on) { Show(on); });
}

void ToggleButtonMark::Show(bool on) {
    AnalyticsService::SetCustomKey("fade_to", "toggle");
    using namespace Actions;
    SceneNodeExt::RunAction(mark, on ? FadeIn::Create(FADE_SECONDS) : FadeOut::Create(FADE_SECONDS));
}
