#include "ui/debug_layer.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"

void DebugLayer::Describe(Schema<DebugLayer>& schema) {
    schema.Field("text", &DebugLayer::text);
    schema.Field("scrollView", &DebugLayer::scrollView);
    schema.Handler("OnToggleScrollSwitch", &DebugLayer::OnToggleScrollSwitch);
}

void DebugLayer::OnBecomeInstance() {
    // It wakes so that entries are kept from the start, and waits hidden for the settings menu's gesture.
    Node().SetActive(false);
}

void DebugLayer::Log(std::string_view line) {
    text->SetText(fmt::format("{}\n{}", text->GetText(), line));
}

void DebugLayer::OnToggleScrollSwitch(bool on) {
    scrollView->Node().SetActive(on);
}
