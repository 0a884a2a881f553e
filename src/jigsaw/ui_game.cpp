#include "jigsaw/ui_game.h"

#include <fmt/format.h>

#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "core/global_store.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "jigsaw/jigsaw_game.h"
#include "screens/levelselect/level_table.h"
#include "screens/reward/ui_panel_reward.h"
#include "services/ads_manager.h"
#include "ui/utils.h"

namespace {

constexpr float FADE_IN_SECONDS = 0.3f;
constexpr const char* REWARD_TEMPLATE = "reward-panel";

/// From transparent to opaque, the node's canvas group or else what it draws.
void FadeIn(SceneNode& node) {
    node.SetActive(true);
    if (auto* group = node.Get<CanvasGroup>()) group->alpha = 0;
    Actions::SceneNodeExt::StopAllActions(&node);
    Actions::SceneNodeExt::RunAction(&node, Actions::FadeTo::Create(FADE_IN_SECONDS, 1));
}

}  // namespace

void UIGame::Describe(Schema<UIGame>& schema) {
    schema.Field("jigsawGame", &UIGame::jigsawGame);
    schema.Optional("panelReward", &UIGame::panelReward);
    schema.Optional("header", &UIGame::header);
    schema.Field("iconCoin", &UIGame::iconCoin);
    schema.Field("textCoinAward", &UIGame::textCoinAward);
    schema.Field("textGameTime", &UIGame::textGameTime);
    schema.Field("btnContinue", &UIGame::btnContinue);
    schema.Field("bubbleShare", &UIGame::bubbleShare);
    schema.Field("textBubbleShare", &UIGame::textBubbleShare);
    schema.Handler("OnGameOverAnimationEnd", &UIGame::OnGameOverAnimationEnd);
}

void UIGame::Start() {
    animator = Node().Get<Animator>();
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
}

void UIGame::Update(float /*seconds*/) {
    // The header comes back once the reward panel has closed.
    if (header && !header->ActiveSelf() && panelReward && !panelReward->Node().ActiveSelf()) FadeIn(*header);
}

void UIGame::OnGameOverAnimationEnd() {
    if (animator) animator->SetEnabled(false);
    const GlobalStore& store = *GlobalStore::Instance;
    const int award = LevelTable::Award(store.ShardsNumLevelDesc(), store.AllowRotate(), store.AwardRotateFactor,
                                        store.PictureOff(), store.AwardPictureOffFactor);
    textGameTime->SetText(jigsawGame->GetGameTimeString());
    FadeIn(textGameTime->Node());
    if (store.IsOfflineMode()) {
        btnContinue->SetActive(true);
        return;
    }
    textCoinAward->SetText(fmt::format("+{}", award));
    FadeIn(*iconCoin);
    const Ref<UIGame> self(this);
    if (store.RemoveAds() || !AdsManager::Instance) {
        showReward(award);
        return;
    }
    AdsManager::Instance->ShowInterstitialAd([self, award] {
        if (self) self->showReward(award);
    });
}

void UIGame::showReward(int award) {
    if (!panelReward) {
        SceneNode& panel = Scenes::LoadTemplate(REWARD_TEMPLATE, &Node());
        panel.SetName("reward");
        panelReward = panel.Get<UIPanelReward>();
        // Once the award is claimed, the way on is the presentation's own Continue, and its share button's bubble
        // tells what a share earns: both outlive the panel.
        panelReward->btnContinue = btnContinue;
        panelReward->bubbleShare = bubbleShare;
        panelReward->textBubbleShare = textBubbleShare;
    }
    panelReward->Init(award);
    // A panel that could not show its award has closed itself already and stays hidden.
    if (!panelReward->Node().ActiveSelf()) return;
    FadeIn(panelReward->Node());
    if (header) header->SetActive(false);
}
