#include "screens/bonus/ui_bonus.h"

#include "core/global_store.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "services/analytics_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/scene_change.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

void UIBonus::Describe(Schema<UIBonus>& schema) {
    schema.Field("loginAward", &UIBonus::loginAward);
    schema.Field("shareAward", &UIBonus::shareAward);
    schema.Field("textCoin", &UIBonus::textCoin);
    schema.Handler("OnClickBack", &UIBonus::OnClickBack);
    schema.Handler("OnClickCoinStore", &UIBonus::OnClickCoinStore);
}

void UIBonus::Awake() {
    // Chosen before the panels wake, so that only the one shown starts.
    const bool unclaimed = GlobalStore::Instance && GlobalStore::Instance->LoginAward > 0;
    // The target is set before either panel starts, so that the login award's coins land on the counter too.
    if (GlobalStore::Instance) {
        GlobalStore::Instance->AddCoinListener(*textCoin);
        GlobalStore::Instance->CoinAwardFlyTarget = textCoin->Node().Parent();
    }
    loginAward->SetActive(unclaimed);
    shareAward->SetActive(!unclaimed);
}

void UIBonus::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void UIBonus::OnClickBack() {
    if (SceneChange::Instance) SceneChange::Instance->ChangeScene("World");
}

void UIBonus::OnClickCoinStore() {
    AnalyticsService::LogEvent("click_coin_store");
    if (UIManager::Instance) UIManager::Instance->ShowCoinStore();
}
