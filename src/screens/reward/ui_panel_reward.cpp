/*
 * Pays out a solved picture. Init works out the coins and the experience and reports the
 * experience before any button is pressed. A claim, plain or after a rewarded video, ends in
 * OnClickReceivePuzzleBonus, which flies the coins in and reports the award. OnCoinsLanded then
 * closes the panel or, at a level-up, first plays the level bar and the stamp pieces. The flags
 * claimed and closed turn away late clicks, while hidden keeps the panel off after its fade. The
 * delayed callbacks hold a Ref to the panel and test it, because the panel may be gone by then.
 */
#include "screens/reward/ui_panel_reward.h"

#include <fmt/format.h>

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "content/config_level.h"
#include "content/local_tables.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "screens/reward/level_progress_bar.h"
#include "screens/reward/reward_rules.h"
#include "screens/reward/stamp_shards_grid.h"
#include "services/ads_manager.h"
#include "services/analytics_service.h"
#include "services/log_event_service.h"
#include "services/requesting_layer.h"
#include "ui/msg_rate_us.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

using namespace Actions;

}  // namespace

void UIPanelReward::Describe(Schema<UIPanelReward>& schema) {
    schema.Field("levelProgressBar", &UIPanelReward::levelProgressBar);
    schema.Field("puzzleBonus", &UIPanelReward::puzzleBonus);
    schema.Field("stampsShardsGrid", &UIPanelReward::stampsShardsGrid);
    schema.Field("textPuzzleBonus", &UIPanelReward::textPuzzleBonus);
    schema.Field("textPuzzleBonusTimes", &UIPanelReward::textPuzzleBonusTimes);
    schema.Optional("btnContinue", &UIPanelReward::btnContinue);
    schema.Field("btnReceive", &UIPanelReward::btnReceive);
    schema.Field("btnReceiveAds", &UIPanelReward::btnReceiveAds);
    schema.Field("iconCoin", &UIPanelReward::iconCoin);
    schema.Optional("bubbleShare", &UIPanelReward::bubbleShare);
    schema.Optional("textBubbleShare", &UIPanelReward::textBubbleShare);
    schema.Handler("Init", &UIPanelReward::Init);
    schema.Handler("OnClickReceivePuzzleBonus", &UIPanelReward::OnClickReceivePuzzleBonus);
    schema.Handler("OnClickReceivePuzzleBonusAds", &UIPanelReward::OnClickReceivePuzzleBonusAds);
    schema.State("awardFinal", &UIPanelReward::AwardFinal);
}

void UIPanelReward::Init(int n) {
    LocalTables::EnsureLevels();
    GlobalStore& store = *GlobalStore::Instance;
    claimed = false;
    closed = false;
    // Must be cleared before the panel is shown below, or Update would switch it off again.
    hidden = false;
    if (textBubbleShare) {
        I18N::SetText(*textBubbleShare,
                      fmt::format(fmt::runtime(I18N::GetText("reward", "50 coins for share")), store.ShareAward));
    }
    // awardBase stays at n, while awardFinal is what a claim pays. Only a completed video raises
    // it to awardBase * awardTimes: 50 with a factor of 3 pays 150.
    awardBase = n;
    awardTimes = RewardRules::AdMultiplier(n);
    awardFinal = n;
    textPuzzleBonus->SetText(std::to_string(n));
    textPuzzleBonusTimes->SetText(fmt::format("X{}", awardTimes));
    addExp = RewardRules::AwardExp(store.ShardsNumLevelDesc(), store.AllowRotate(), store.AwardRotateFactor);
    // Reads addExp, so it has to follow the line that computes it.
    RequestAddExp();
    level = store.Level;
    const std::optional<ConfigLevel> record = ConfigLevel::GetConfig(level);
    if (!record) {
        // Without the level table the award cannot be shown: the panel gives way to Continue.
        Close();
        // No experience was reported in this case either, since RequestAddExp looks up the same
        // level and returns without a record.
        return;
    }
    const RewardRules::ExpInfo info =
        RewardRules::AddExpInfo(level, store.Exp, addExp, record->exp, ConfigLevel::MAX_LEVEL());
    // Kept in fields because the level bar and the stamp use these numbers much later, after the
    // coins have landed.
    exp = info.exp;
    targetExp = info.targetExp;
    maxExp = info.maxExp;
    levelUp = info.levelUp;
    if (RewardRules::ArmsRatePrompt(level, levelUp) && UIManager::Instance && UIManager::Instance->msgRateUs) {
        UIManager::Instance->msgRateUs->PrepareCheckShow();
    }
    Node().SetActive(true);
    puzzleBonus->SetActive(true);
    // An earlier claim leaves the bonus hidden and both buttons disabled, so a panel used a second
    // time needs them restored.
    btnReceive->SetInteractable(true);
    btnReceiveAds->SetInteractable(true);
}

// Sends the level and experience as they will stand once this award is added. ReportAfter derives
// them from the store's current values, and the store itself is not changed here.
void UIPanelReward::RequestAddExp() {
    const GlobalStore& store = *GlobalStore::Instance;
    const std::optional<ConfigLevel> record = ConfigLevel::GetConfig(store.Level);
    if (!record) return;
    const RewardRules::ExpReport report =
        RewardRules::ReportAfter(store.Level, store.Exp, addExp, record->exp, ConfigLevel::MAX_LEVEL());
    RequestingLayer::Instance->RequestAddExp(SavedGameData::Instance->playerId, report.exp, report.level, 0);
}

// Both ways of claiming end here, so awardFinal must already hold the amount to pay. Setting
// claimed first makes a second call return before it can pay again.
void UIPanelReward::OnClickReceivePuzzleBonus() {
    if (claimed || closed) return;
    claimed = true;
    btnReceive->SetInteractable(false);
    btnReceiveAds->SetInteractable(false);
    puzzleBonus->SetActive(false);
    ShowFlyingCoin(*iconCoin);
    // The sum is fixed before the flight: a balance of 200 and an award of 50 give 250 now.
    // Reading the balance after the landing could count the coins twice.
    const int finalCoin = GlobalStore::Instance->Coin() + awardFinal;
    const Ref<UIPanelReward> self(this);
    // The coins fly into the balance, which ends exactly at its sum whatever the flight added.
    Utils::showCoinFly(Node().Position(), awardFinal, [self, finalCoin] {
        if (!self) return;
        HideFlyingCoin(*self->iconCoin);
        GlobalStore::Instance->SetCoin(finalCoin);
        self->OnCoinsLanded();
    });
    // Sent at once rather than from the landing callback, so the report does not depend on the
    // panel living through the animation.
    RequestingLayer::Instance->RequestPhotoDoneAward(SavedGameData::Instance->playerId, awardFinal, awardBase, 0);
}

void UIPanelReward::OnCoinsLanded() {
    if (!levelUp) {
        GlobalStore::Instance->Exp = targetExp;
        Close();
        return;
    }
    SceneNode& grid = stampsShardsGrid->Node();
    grid.SetActive(true);
    // The grid starts transparent, so that it does not flash at full strength before the fade in.
    if (auto* group = grid.Get<CanvasGroup>()) group->alpha = 0;
    const Ref<UIPanelReward> self(this);
    SceneNodeExt::RunAction(
        grid, Sequence::Create(FadeIn::Create(FADE_SECONDS), CallFunc::Create([self] {
                                   if (!self) return;
                                   // Both animations start together, and each call returns a time
                                   // that sets how long the panel stays open.
                                   const float t1 = self->levelProgressBar->AddExp(self->level, self->addExp, self->exp,
                                                                                   self->targetExp, self->maxExp, true);
                                   // Integer division counts the full ninths of the level. With
                                   // exp 30, targetExp 80 and maxExp 100, a is 270 / 100 = 2 and b
                                   // is 720 / 100 = 7, so pieces 3 to 7 are shown. A maxExp of
                                   // zero gives 0 for both instead of a division by zero.
                                   const int a = self->maxExp > 0 ? self->exp * 9 / self->maxExp : 0;
                                   const int b = self->maxExp > 0 ? self->targetExp * 9 / self->maxExp : 0;
                                   // A gain within the same ninth adds no piece: 30 and 32 of 100
                                   // both give 2, and t2 stays 0.
                                   const float t2 = a < b ? self->stampsShardsGrid->Show(a + 1, b, true) : 0;
                                   // Waits for the longer animation: times of 1.2 and 2.0 close
                                   // the panel after 2.5 seconds.
                                   SceneNodeExt::RunAction(
                                       self->Node(), Sequence::Create(DelayTime::Create(std::max(t1, t2) + CLOSE_DELAY),
                                                                      CallFunc::Create([self] {
                                                                          if (self) self->Close();
                                                                      })));
                               })));
}

void UIPanelReward::ShowFlyingCoin(SceneNode& icon) {
    icon.SetActive(true);
    if (auto* image = icon.Get<Image>()) image->SetAlpha(0);
    SceneNodeExt::RunAction(icon, FadeIn::Create(FADE_SECONDS));
}

void UIPanelReward::HideFlyingCoin(SceneNode& icon) {
    SceneNodeExt::RunAction(icon, Sequence::Create(FadeOut::Create(FADE_SECONDS), Active::Create(false)));
}

// Leaves claimed false on purpose: the claim after the video goes through
// OnClickReceivePuzzleBonus, which would return without paying if the flag were already set.
void UIPanelReward::OnClickReceivePuzzleBonusAds() {
    if (claimed || closed) return;
    AnalyticsService::LogEvent("puzzle_award_ads", "player_id", SavedGameData::Instance->playerId);
    btnReceiveAds->SetInteractable(false);
    // While the video is on its way the plain claim waits, so that the award cannot be taken twice.
    btnReceive->SetInteractable(false);
    ClaimWithAd();
}

// Two answers must both be good before the award grows: the server's ping, then the completed
// video. Either failure goes through giveBack, which enables both buttons again, so the player can
// retry or take the plain award.
void UIPanelReward::ClaimWithAd() {
    const Ref<UIPanelReward> self(this);
    const auto giveBack = [self] {
        if (!self) return;
        self->btnReceiveAds->SetInteractable(true);
        self->btnReceive->SetInteractable(true);
    };
    // The server is asked first, so that a video is not watched for an award that cannot be given.
    RequestingLayer::Instance->Ping([self, giveBack](bool answered) {
        if (!self) return;
        if (!answered) {
            giveBack();
            return;
        }
        LogEventService::LogEvent("req_show_rv_game_over");
        AdsManager::Instance->ShowRewardAd([self, giveBack](bool complete) {
            if (!self) return;
            if (!complete) {
                giveBack();
                return;
            }
            LogEventService::LogEvent("game_over_ads_done");
            AnalyticsService::LogEvent("puzzle_award_ads_done", "player_id", SavedGameData::Instance->playerId);
            // Has to come before the claim, which reads awardFinal for the flight, the new balance
            // and the report.
            self->awardFinal = self->awardBase * self->awardTimes;
            self->OnClickReceivePuzzleBonus();
        });
    });
}

void UIPanelReward::Update(float /*seconds*/) {
    // A panel that has closed stays closed, even when the game shows it again after `Init`.
    if (hidden) Node().SetActive(false);
}

// Sets closed at once, so that clicks during the fade do nothing, but hidden only after the fade.
// Setting hidden here would let Update switch the panel off before the fade could be seen.
void UIPanelReward::Close() {
    closed = true;
    const Ref<UIPanelReward> self(this);
    SceneNodeExt::RunAction(Node(), Sequence::Create(FadeOut::Create(FADE_SECONDS), CallFunc::Create([self] {
                                                         if (self) self->hidden = true;
                                                     }),
                                                     Active::Create(false)));
    if (btnContinue) btnContinue->SetActive(true);
    const GlobalStore& store = *GlobalStore::Instance;
    // With a daily limit of 3, the bubble still shows at a count of 2 and no longer at 3.
    if (bubbleShare && store.ShareCount < store.ShareAwardDayLimit) {
        bubbleShare->SetActive(true);
        // The fade out below leaves the bubble transparent, so its alpha is restored before it is
        // shown again.
        if (auto* group = bubbleShare->Get<CanvasGroup>()) group->alpha = 1;
        SceneNodeExt::RunAction(*bubbleShare, Sequence::Create(DelayTime::Create(SHARE_BUBBLE_SECONDS),
                                                               FadeOut::Create(0.5f), Active::Create(false)));
    }
}
