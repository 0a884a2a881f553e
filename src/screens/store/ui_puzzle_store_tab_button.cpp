/*
 * Draws one tab of the store's strip as active or inactive and passes its clicks on. The tabs
 * share activeTabButton, so a click can dim the former tab without help from the store, which only
 * supplies the name, the index and clickEvent.
 */
#include "screens/store/ui_puzzle_store_tab_button.h"

#include "core/i18n.h"
#include "engine/text/text.h"
#include "services/analytics_service.h"

namespace {

constexpr Color TEXT_ACTIVE{1, 1, 1, 1};
constexpr Color TEXT_INACTIVE{0.6f, 0.6f, 0.6f, 1};

}  // namespace

void UIPuzzleStoreTabButton::Describe(Schema<UIPuzzleStoreTabButton>& schema) {
    schema.Field("buttonImage", &UIPuzzleStoreTabButton::buttonImage);
    schema.Field("buttonText", &UIPuzzleStoreTabButton::buttonText);
    schema.Field("colorActive", &UIPuzzleStoreTabButton::colorActive);
    schema.Field("colorInactive", &UIPuzzleStoreTabButton::colorInactive);
    schema.Handler("OnClick", &UIPuzzleStoreTabButton::OnClick);
    schema.State("index", &UIPuzzleStoreTabButton::index);
}

void UIPuzzleStoreTabButton::Start() {
    // A tab that was clicked before its Start ran keeps its active look.
    if (*activeTabButton != Ref<UIPuzzleStoreTabButton>(this)) RestoreSize();
}

// Drops the shared reference, so that the next strip starts with no active tab.
void UIPuzzleStoreTabButton::OnDisable() {
    *activeTabButton = nullptr;
}

void UIPuzzleStoreTabButton::SetTabName(std::string name) {
    tabName = std::move(name);
    I18N::SetText(*buttonText, "more", tabName);
}

void UIPuzzleStoreTabButton::OnClick() {
    AnalyticsService::LogEvent("click_store_tab", "name", tabName);
    // The callback runs before the look changes, so the grid is already rebuilt when the tab
    // brightens.
    if (clickEvent) clickEvent(tabName, index);
    if (*activeTabButton && *activeTabButton != Ref<UIPuzzleStoreTabButton>(this)) (*activeTabButton)->RestoreSize();
    *activeTabButton = this;
    SetActiveLook();
}

void UIPuzzleStoreTabButton::RestoreSize() {
    buttonText->SetColor(TEXT_INACTIVE);
    buttonText->Node().SetLocalScale(INACTIVE_TEXT_SCALE);
    buttonImage->SetColor(colorInactive);
}

void UIPuzzleStoreTabButton::SetActiveLook() {
    buttonText->SetColor(TEXT_ACTIVE);
    buttonText->Node().SetLocalScale(1);
    buttonImage->SetColor(colorActive);
}
