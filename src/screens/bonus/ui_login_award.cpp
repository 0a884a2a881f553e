/*
 * Shows the login award and claims it from the server, either directly or after a rewarded ad.
 * Enabling the panel closes the box and lays out the buttons; a click hides them, opens the box
 * and leads to one request, whose route depends on whether the award is boosted. The reply sets
 * off the coin flight, then a fade, and then the share panel takes over. The callbacks hold a
 * reference to the panel and check it, since the panel may go while they wait.
 */
#include "screens/bonus/ui_login_award.h"

#include <fmt/format.h>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "screens/bonus/login_award_look.h"
#include "screens/bonus/ui_share_award.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/debug_layer.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

// Ads are off for good or for as long as the temporary timer still has time left. Without a global
// store the player counts as having ads.
bool AdFree() {
    return GlobalStore::Instance &&
           (GlobalStore::Instance->RemoveAds() || GlobalStore::Instance->TempRemoveAdsTimer() > 0);
}

// Worked out anew at each call from the store and the saved game count, so two calls can differ if
// either has changed in between. A missing count reads as 0, which means no ad button.
LoginAwardLook::Look CurrentLook() {
    return LoginAwardLook::For(GlobalStore::Instance ? GlobalStore::Instance->LoginAward : 0, AdFree(),
                               PrefsStore::GetInt("game_count", 0));
}

}  // namespace

void UILoginAward::Describe(Schema<UILoginAward>& schema) {
    schema.Optional("shareAward", &UILoginAward::shareAward);
    schema.Field("loginAwardBoxClosed", &UILoginAward::loginAwardBoxClosed);
    schema.Field("loginAwardBoxOpen", &UILoginAward::loginAwardBoxOpen);
    schema.Field("loginAwardButtonRecv", &UILoginAward::loginAwardButtonRecv);
    schema.Field("loginAwardButtonAds", &UILoginAward::loginAwardButtonAds);
    schema.Field("textLoginAward", &UILoginAward::textLoginAward);
    schema.Handler("OnClickRecvDailyReward", &UILoginAward::OnClickRecvDailyReward);
    schema.Handler("OnClickRecvDailyRewardAds", &UILoginAward::OnClickRecvDailyRewardAds);
}

void UILoginAward::OnEnable() {
    loginAwardBoxClosed->SetActive(true);
    loginAwardBoxOpen->SetActive(false);
    SceneNode& recv = loginAwardButtonRecv->Node();
    // The position is taken only the first time, because the button may be moved onto the ad
    // button's place below. Reading it again at a later enable could take that moved position for
    // its home.
    if (!recvHomeKnown) {
        recvHome = recv.AnchoredPosition();
        recvHomeKnown = true;
    }
    const LoginAwardLook::Look look = CurrentLook();
    // Kept for `ShowClaimButtons`, which also brings the buttons back after a failed ad and must
    // not show an ad button that was not offered.
    adButtonOffered = look.adButton;
    recv.SetAnchoredPosition(look.adButton ? recvHome : loginAwardButtonAds->Node().AnchoredPosition());
    ShowClaimButtons(true);
    // This is only the amount on offer: a plain award of 20 reads 100 for an ad-free player. The
    // coins that fly are counted by the server's reply.
    textLoginAward->SetText(std::to_string(look.shownCoins));
}

void UILoginAward::OnDisable() {
    Actions::SceneNodeExt::StopAllActions(&Node());
}

void UILoginAward::ShowClaimButtons(bool shown) {
    loginAwardButtonRecv->Node().SetActive(shown);
    loginAwardButtonAds->Node().SetActive(shown && adButtonOffered);
}

void UILoginAward::OnClickRecvDailyReward() {
    // Hiding the buttons first keeps a second click from sending another claim while this one is
    // under way.
    ShowClaimButtons(false);
    loginAwardBoxClosed->SetActive(false);
    loginAwardBoxOpen->SetActive(true);
    // An ad-free player claims through the same route as one who has watched an ad, and no ad is
    // shown.
    RequestLoginAward(CurrentLook().boostedClaim);
}

void UILoginAward::OnClickRecvDailyRewardAds() {
    ShowClaimButtons(false);
    loginAwardBoxClosed->SetActive(false);
    loginAwardBoxOpen->SetActive(true);
    Ref<UILoginAward> self(this);
    RequestingLayer::Instance->Ping([self](bool answered) {
        if (!self) return;
        if (!answered) {
            // Without an answer from the server no ad is shown, and the player may try again. An
            // ad that was not completed ends the same way.
            self->ShowClaimButtons(true);
            return;
        }
        LogEventService::LogEvent("req_show_rv_login");
        AdsManager::Instance->ShowRewardAd([self](bool complete) {
            if (!self) return;
            if (!complete) {
                self->ShowClaimButtons(true);
                return;
            }
            LogEventService::LogEvent("login_ads_done");
            // Only an ad watched to its end gets here, so the boosted route is asked for once per
            // completed ad.
            self->RequestLoginAward(true);
        });
    });
}

void UILoginAward::RequestLoginAward(bool ads) {
    Ref<UILoginAward> self(this);
    RequestingLayer::Instance->Request(
        ads ? "v1/award/daily_award_ads" : "v1/award/daily_award", {{"playerId", SavedGameData::Instance->playerId}},
        [self, ads](const std::optional<std::string>& text) {
            try {
                const JsonValue json = JsonValue::Parse(*text);
                const int ret = json["ret"].AsInt();
                // A negative code is the server's refusal. It is shown to the player with its
                // number, and the award stays unclaimed in the store.
                if (ret < 0) {
                    // The panel stays open without claim buttons until the screen opens again.
                    if (UIManager::Instance) {
                        UIManager::Instance->ShowMsgNotify(
                            fmt::format("{}\nCODE: {}", I18N::GetText("main", "Request server failed"), ret),
                            I18N::GetText("create", "OK"));
                    }
                    return 0;
                }
                const int award = json["award"].AsInt();
                if (self) self->OnAwarded(award, ads);
                return 0;
            } catch (const JsonError& error) {
                // A reply that is not the expected JSON is logged and answered with -1, where a
                // readable one gives 0, even a refusal.
                AnalyticsService::LogException(error);
                if (DebugLayer::Instance) DebugLayer::Instance->Log(error.what());
                return -1;
            }
        });
}

void UILoginAward::OnAwarded(int award, bool ads) {
    if (ads) LogEventService::LogEvent("login_ads_reward");
    // Cleared before the coins fly, so that a bonus screen opened from now on chooses the share
    // panel.
    GlobalStore::Instance->LoginAward = 0;
    Ref<UILoginAward> self(this);
    Utils::showCoinFly(loginAwardBoxOpen->Position(), award, [self] {
        if (!self) return;
        using namespace Actions;
        SceneNode& panel = self->Node();
        // The fade works on the panel's canvas group, so one is added if the scene did not give it
        // any.
        if (!panel.Get<CanvasGroup>()) panel.Add<CanvasGroup>();
        Actions::SceneNodeExt::RunAction(&panel, Sequence::Create(FadeTo::Create(0.5f, 0), CallFunc::Create([self] {
                                                                      if (!self) return;
                                                                      // Deactivating the panel runs `OnDisable`, which
                                                                      // stops its actions, this sequence among them. The
                                                                      // share panel is therefore copied out first, and
                                                                      // `self` is not used afterwards.
                                                                      Ref<UIShareAward> share = self->shareAward;
                                                                      self->Node().SetActive(false);
                                                                      if (share) share->FadeIn();
                                                                  })));
    });
}
