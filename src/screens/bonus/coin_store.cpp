/*
 * Runs the coin store panel and the items in it. A click on an item is logged, and the one for ads
 * goes through a ping, a rewarded ad and a coin flight before the balance changes. These steps
 * finish later, so each callback checks whether the item and the global store still exist.
 */
#include "screens/bonus/coin_store.h"

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void CoinStore::Describe(Schema<CoinStore>& schema) {
    schema.Field("textCoin", &CoinStore::textCoin);
    schema.Handler("OnClickBack", &CoinStore::OnClickBack);
}

void CoinStore::Start() {
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickBack(); });
    Utils::BindAllButtonClickSound(Node());
    if (GlobalStore::Instance) GlobalStore::Instance->AddCoinListener(*textCoin);
}

void CoinStore::OnClickBack() {
    Node().SetActive(false);
}

void CoinStoreItem::Describe(Schema<CoinStoreItem>& schema) {
    schema.Field("storeId", &CoinStoreItem::storeId);
    schema.Optional("textValue", &CoinStoreItem::textValue);
    schema.Handler("OnClickItem", &CoinStoreItem::OnClickItem);
}

void CoinStoreItem::OnEnable() {
    // The award comes with the login reply, which may arrive after the panel was first made.
    if (textValue && GlobalStore::Instance) textValue->SetText(std::to_string(GlobalStore::Instance->WatchAdsAward));
}

// The item is told apart by the text of its `storeId` label; an id other than "watch_ads" is only
// logged.
void CoinStoreItem::OnClickItem() {
    AnalyticsService::LogEvent("click_coin_store_item", "name", storeId->GetText());
    if (storeId->GetText() == "watch_ads") WatchAd();
}

void CoinStoreItem::WatchAd() {
    if (watching) return;
    // Set before the ping, so that a second click cannot start another ad. Both ways out, no
    // answer and the end of the ad, clear it again.
    watching = true;
    Ref<CoinStoreItem> self(this);
    RequestingLayer::Instance->Ping([self](bool answered) {
        if (!answered) {
            if (self) self->watching = false;
            return;
        }
        LogEventService::LogEvent("req_show_rv_coin_store");
        AdsManager::Instance->ShowRewardAd([self](bool complete) {
            if (self) self->watching = false;
            if (!complete || !GlobalStore::Instance) return;
            LogEventService::LogEvent("coin_store_ads_done");
            const int n = GlobalStore::Instance->WatchAdsAward;
            // The new balance is fixed here and set when the flight ends: 120 coins and an award
            // of 30 give 150.
            const int finalCoin = GlobalStore::Instance->Coin() + n;
            // The player has earned the coins even if the item is gone by now; they then fly from
            // the origin.
            const Vec3 from = self ? self->Node().Position() : Vec3{};
            Utils::showCoinFly(from, n, [finalCoin] {
                if (GlobalStore::Instance) GlobalStore::Instance->SetCoin(finalCoin);
            });
            RequestingLayer::Instance->RequestResultWatchAd(SavedGameData::Instance->playerId, 0);
        });
    });
}
