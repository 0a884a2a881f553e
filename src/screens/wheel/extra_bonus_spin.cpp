/*
 * Runs the bonus wheel from the tap to the payout. OnWatchAds starts a spin, at once when the
 * countdown is over and otherwise after a ping and a rewarded ad; both ways meet in
 * RequestExtraBonus, whose reply names the prize before anything turns. OnSpin stores the result,
 * and Update then drives the state: FULL_SPEED, BRAKE onto the chosen slot, WAIT_NEXT while the
 * prize is paid, and NONE again through Reset. While the ad and the request are pending the state
 * is still NONE, so the disabled buttons are what hold off a second tap.
 */
#include "screens/wheel/extra_bonus_spin.h"

#include <fmt/format.h>

#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "screens/wheel/temp_remove_ads_timer.h"
#include "screens/wheel/wheel_spin.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/utils.h"

void ExtraBonusSpin::RewardConfig::Describe(Schema<RewardConfig>& schema) {
    schema.Field("angle", &RewardConfig::angle);
    schema.Field("text", &RewardConfig::text);
    schema.Field("textBigWin", &RewardConfig::textBigWin);
    schema.Field("tempRemoveAds", &RewardConfig::tempRemoveAds);
    schema.Field("coin", &RewardConfig::coin);
    schema.Field("glow", &RewardConfig::glow);
}

void ExtraBonusSpin::Describe(Schema<ExtraBonusSpin>& schema) {
    schema.Field("pointer", &ExtraBonusSpin::pointer);
    schema.Field("maxSpeed", &ExtraBonusSpin::maxSpeed);
    schema.Field("brakeAccelerate", &ExtraBonusSpin::brakeAccelerate);
    schema.Field("listRewardConfig", &ExtraBonusSpin::listRewardConfig);
    schema.Optional("animatorLight", &ExtraBonusSpin::animatorLight);
    schema.Field("buttonSpin", &ExtraBonusSpin::buttonSpin);
    schema.Optional("buttonSpinBlue", &ExtraBonusSpin::buttonSpinBlue);
    schema.Field("buttonClose", &ExtraBonusSpin::buttonClose);
    schema.Field("btnSpinText", &ExtraBonusSpin::btnSpinText);
    schema.Field("spinButtonText", &ExtraBonusSpin::spinButtonText);
    schema.Field("spinButtonAdsIcon", &ExtraBonusSpin::spinButtonAdsIcon);
    schema.Field("textTimer", &ExtraBonusSpin::textTimer);
    schema.Optional("extraBonusEntry", &ExtraBonusSpin::extraBonusEntry);
    schema.Optional("tempRemoveAds", &ExtraBonusSpin::tempRemoveAds);
    schema.Handler("OnWatchAds", &ExtraBonusSpin::OnWatchAds);
    schema.Handler("OnClickClose", &ExtraBonusSpin::OnClickClose);
}

namespace {

// Without a store the countdown reads 0, and the wheel then offers a free spin.
int Countdown() {
    return GlobalStore::Instance ? GlobalStore::Instance->ExtraBonusTimer() : 0;
}

}  // namespace

void ExtraBonusSpin::Start() {
    ShowSlots();
}

void ExtraBonusSpin::ShowSlots() {
    const std::vector<int> prizes =
        GlobalStore::Instance ? GlobalStore::Instance->ExtraBonusAwards : std::vector<int>{};
    // With fewer prizes than slots, the slots beyond the list keep the look that the scene gives them.
    for (size_t i = 0; i < listRewardConfig.size() && i < prizes.size(); ++i) {
        const RewardConfig& slot = listRewardConfig[i];
        const int prize = prizes[i];
        const WheelSpin::SlotLook look = WheelSpin::LookOf(prize, prizes);
        slot.tempRemoveAds->SetActive(look == WheelSpin::SlotLook::AdFree);
        slot.coin->SetActive(look != WheelSpin::SlotLook::AdFree);
        slot.glow->SetActive(false);
        slot.text->Node().SetActive(look == WheelSpin::SlotLook::Coins);
        slot.textBigWin->Node().SetActive(look == WheelSpin::SlotLook::BigWin);
        // Both texts are written whatever the look; the lines above decide which one shows, and an
        // ad-free slot shows neither.
        slot.text->SetText(std::to_string(prize));
        slot.textBigWin->SetText(std::to_string(prize));
    }
}

void ExtraBonusSpin::OnEnable() {
    ShowSpinButton(true);
}

// Puts the wheel back to rest when it is hidden, so that the next opening finds live buttons, no
// glow and a state that accepts a spin.
void ExtraBonusSpin::OnDisable() {
    if (extraBonusEntry) extraBonusEntry->SetActive(true);
    EnableButtons(true);
    state = NONE;
    HideGlows();
}

// activating is true only from OnEnable, where a free spin hides the timer text at once; after
// that Update governs the timer.
void ExtraBonusSpin::ShowSpinButton(bool activating) {
    const bool free = Countdown() <= 0;
    if (free) {
        I18N::SetText(*btnSpinText, "game", "SPIN");
        if (activating) textTimer->Node().SetActive(false);
    } else {
        I18N::SetText(*btnSpinText, "main", "Watch ad to spin");
    }
    spinButtonText->SetActive(free);
    spinButtonAdsIcon->SetActive(!free);
}

void ExtraBonusSpin::EnableButtons(bool enabled) {
    for (const Ref<Button>* button : {&buttonSpin, &buttonSpinBlue, &buttonClose}) {
        // A scene may leave out buttonSpinBlue, so each Ref is checked.
        if (*button) (*button)->SetInteractable(enabled);
    }
}

void ExtraBonusSpin::HideGlows() {
    for (const RewardConfig& slot : listRewardConfig) {
        if (slot.glow) slot.glow->SetActive(false);
    }
}

void ExtraBonusSpin::OnClickClose() {
    // Closing is refused while the pointer turns and until the payout has ended in Reset.
    if (state == NONE) Node().SetActive(false);
}

void ExtraBonusSpin::OnWatchAds() {
    if (state != NONE) return;
    EnableButtons(false);
    HideGlows();
    if (Countdown() <= 0) {
        RequestExtraBonus(true, false);
    } else {
        LogEventService::LogEvent("watch_ad_spin");
        Ref<ExtraBonusSpin> self(this);
        // The ad is requested only after the ping is answered. The buttons are off all this while,
        // so each way out of these callbacks has to enable them or lead on to RequestExtraBonus.
        RequestingLayer::Instance->Ping([self](bool answered) {
            if (!self) return;
            if (!answered) {
                self->EnableButtons(true);
                return;
            }
            LogEventService::LogEvent("req_show_rv_spin");
            AdsManager::Instance->ShowRewardAd([self](bool complete) {
                if (self) self->HandleUserEarnedReward(complete);
            });
        });
    }
    // The light animation rests while the answer is pending; OnSpin starts it.
    if (animatorLight) animatorLight->SetBool("Spin", false);
}

void ExtraBonusSpin::HandleUserEarnedReward(bool complete) {
    RequestExtraBonus(complete, true);
}

// An ad that was not completed only gives the buttons back, without a request. ads tells how the
// spin was won, for the log events and for PayPrize, which restarts the countdown after free spins
// only.
void ExtraBonusSpin::RequestExtraBonus(bool complete, bool ads) {
    if (!complete) {
        EnableButtons(true);
        return;
    }
    EnableButtons(false);
    LogEventService::LogEvent(ads ? "spin_ads_done" : "spin_free");
    Ref<ExtraBonusSpin> self(this);
    // A failed request asks whether to try again; a player who closes that box instead gets the buttons back, and
    // with them the way out of the wheel.
    const auto closed = [self](const std::optional<std::string>&) {
        if (self) self->EnableButtons(true);
    };
    RequestingLayer::Instance->Request(
        "v2/award/extra_bonus", {{"playerId", SavedGameData::Instance->playerId}},
        [self, ads](const std::optional<std::string>& text) {
            if (!self) return 0;
            // The reply is read against the number of slots, since its idx is used later as an
            // index into listRewardConfig.
            const std::optional<WheelSpin::Reply> reply =
                WheelSpin::ReadReply(*text, static_cast<int>(self->listRewardConfig.size()));
            if (!reply) {
                self->EnableButtons(true);
                return -1;
            }
            if (reply->ret < 0) {
                self->EnableButtons(true);
                return reply->ret;
            }
            if (ads) LogEventService::LogEvent("spin_ads_reward");
            int coin = 0;
            // An award of 0 or less has its ad-free seconds stored now, before the pointer turns,
            // while coins wait for PayPrize.
            if (reply->award <= 0) {
                GlobalStore::Instance->SetTempRemoveAdsTimer(reply->seconds);
            } else {
                coin = reply->coin;
            }
            self->EnableButtons(false);
            self->OnSpin(coin, reply->award, reply->idx, ads);
            return 0;
        },
        closed);
}

// coin is the player's new total and award the amount won: coin 1250 with award 50 flies 50 coins
// and then sets the total to 1250. awardIdx has to be a valid index into listRewardConfig, as the
// later steps use it directly.
void ExtraBonusSpin::OnSpin(int coin, int award, int awardIdx, bool ads) {
    state = FULL_SPEED;
    isAds = ads;
    speed = maxSpeed;
    fullSpeedTime = 0;
    resultCoin = coin;
    resultAward = award;
    resultAwardIdx = awardIdx;
    if (animatorLight) animatorLight->SetBool("Spin", true);
}

void ExtraBonusSpin::Update(float seconds) {
    ShowSpinButton(false);
    if (state == BRAKE) {
        UpdateBrake(seconds);
    } else if (state == FULL_SPEED) {
        UpdateFullSpeed(seconds);
    }
    const int t = Countdown();
    // The countdown shows only while the wheel rests and the next free spin is still to come.
    if (t <= 0 || state != NONE) {
        textTimer->Node().SetActive(false);
    } else {
        textTimer->Node().SetActive(true);
        textTimer->SetText(fmt::format("{} {}", WheelSpin::FormatMinutes(t), I18N::GetText("more", "Free")));
    }
}

void ExtraBonusSpin::UpdatePointer(float speedNow, float seconds) {
    angle = WheelSpin::TurnPointer(angle, speedNow, seconds);
    pointer->SetLocalAngle(angle);
}

void ExtraBonusSpin::UpdateFullSpeed(float seconds) {
    fullSpeedTime += seconds;
    if (fullSpeedTime <= WheelSpin::FULL_SPEED_SECONDS) {
        UpdatePointer(speed, seconds);
        return;
    }
    // The frame that passes the full-speed time does not move the pointer. It fixes the braking
    // from the angle where the pointer now stands, so that the slowdown ends at the winning slot's
    // angle.
    state = BRAKE;
    const float distance = WheelSpin::BrakeDistance(angle, static_cast<float>(listRewardConfig[resultAwardIdx].angle));
    brakeAccelerate = WheelSpin::BrakeAccelerate(speed, distance);
}

void ExtraBonusSpin::UpdateBrake(float seconds) {
    const WheelSpin::BrakeStep step = WheelSpin::Brake(angle, speed, brakeAccelerate, seconds);
    angle = step.angle;
    pointer->SetLocalAngle(angle);
    speed = step.speed;
    if (!step.stopped) return;
    // Set before PayPrize, because an ad-free prize runs Reset at once and sets NONE; in the other
    // order WAIT_NEXT would stay and block the next spin and the close button.
    state = WAIT_NEXT;
    PayPrize();
    // Lit after PayPrize, because Reset hides the glows. After coins the glow lasts until the
    // flight ends, after an ad-free prize until the next spin or the closing.
    listRewardConfig[resultAwardIdx].glow->SetActive(true);
    if (animatorLight) animatorLight->SetBool("Spin", false);
}

void ExtraBonusSpin::PayPrize() {
    GlobalStore& store = *GlobalStore::Instance;
    if (resultAward > 0) {
        // The coins fly to the map's counter, which is lifted above the wheel for the flight.
        Ref<SceneNode> target = store.CoinAwardFlyTarget;
        // Kept so that the counter can go back to its place after the flight.
        Ref<SceneNode> formerParent(target ? target->Parent() : nullptr);
        if (target) target->SetParent(&Node());
        Ref<ExtraBonusSpin> self(this);
        // Copied out of the members, because the callback still sets the coins when the wheel
        // itself has gone.
        const int finalCoin = resultCoin;
        const bool free = !isAds;
        Utils::showCoinFly(Node().Position(), resultAward, [self, target, formerParent, finalCoin, free] {
            if (GlobalStore::Instance) GlobalStore::Instance->SetCoin(finalCoin);
            if (target && formerParent) target->SetParent(formerParent.Get());
            AnalyticsService::SetCustomKey("fade_to", "spin");
            // Only a free spin restarts the countdown; one earned by an ad leaves it running.
            if (free && GlobalStore::Instance) GlobalStore::Instance->ResetExtraBonusTimer();
            if (self) self->Reset();
        });
        return;
    }
    // The ad-free time was already stored with the reply, so no coins fly and the wheel is ready
    // again at once.
    if (resultAward == -1) {
        if (!isAds) store.ResetExtraBonusTimer();
        if (tempRemoveAds) tempRemoveAds->SetTimer();
    }
    Reset();
}

void ExtraBonusSpin::Reset() {
    state = NONE;
    EnableButtons(true);
    HideGlows();
}
