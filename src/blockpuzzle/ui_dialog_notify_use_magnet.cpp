/*
 * Runs the last offer before a game ends. `OnEnable` slides the panel in and starts a countdown
 * that refuses when it runs out. A completed video accepts, the no button refuses, and both end in
 * `Close`, which slides the panel out and only then tells the game to resume or to show the game
 * over dialog. The `closing` flag lets just one answer through per showing, and all animations run
 * on `mainObject`, so they can be stopped together.
 */
#include "blockpuzzle/ui_dialog_notify_use_magnet.h"

#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "engine/widgets/slider.h"
#include "services/ads_manager.h"
#include "services/log_event_service.h"
#include "ui/utils.h"

namespace {

using namespace Actions;
using Actions::SceneNodeExt::RunAction;
using Actions::SceneNodeExt::StopAllActions;

constexpr float SLIDE_SECONDS = 0.4f;
constexpr float SLIDE_OVERSHOOT = 1.2f;

}  // namespace

void UIDialogNotifyUseMagnet::Describe(Schema<UIDialogNotifyUseMagnet>& schema) {
    schema.Field("mainObject", &UIDialogNotifyUseMagnet::mainObject);
    schema.Field("game", &UIDialogNotifyUseMagnet::game);
    schema.Field("btnYesAds", &UIDialogNotifyUseMagnet::btnYesAds);
    schema.Field("btnYes", &UIDialogNotifyUseMagnet::btnYes);
    schema.Field("timer", &UIDialogNotifyUseMagnet::timer);
    schema.Handler("OnClickYesAds", &UIDialogNotifyUseMagnet::OnClickYesAds);
    schema.Handler("OnClickYes", &UIDialogNotifyUseMagnet::OnClickYes);
    schema.Handler("OnClickNo", &UIDialogNotifyUseMagnet::OnClickNo);
}

void UIDialogNotifyUseMagnet::Awake() {
    // A world position, matching the `Position` calls and the `false` given to the moves below.
    mainObjectTargetPos = mainObject->Position();
}

void UIDialogNotifyUseMagnet::OnEnable() {
    closing = false;
    // Clears whatever an earlier showing left running, such as a countdown that would refuse this
    // new offer too early.
    StopAllActions(mainObject);
    const float rise = Node().WorldBounds().height;
    mainObject->SetPosition(mainObjectTargetPos + Vec3(0, rise, 0));
    RunAction(mainObject,
              EaseBackOut::Create(MoveTo::Create(SLIDE_SECONDS, mainObjectTargetPos, false), SLIDE_OVERSHOOT));
    btnYes->SetActive(false);
    btnYesAds->SetActive(true);
    // Runs alongside the slide. The slider goes from 1 to 0 over `COUNTDOWN_SECONDS` without
    // notifying its listeners, and then the offer is refused as if the player had pressed no.
    RunAction(mainObject,
              Sequence::Create(Numberic::Create(COUNTDOWN_SECONDS, 1, 0,
                                                std::function<void(float)>(Bind(
                                                    this, [this](float left) { timer->SetValueWithoutNotify(left); }))),
                               CallFunc::Create(Bind(this, &UIDialogNotifyUseMagnet::OnClickNo))));
}

void UIDialogNotifyUseMagnet::Start() {
    Utils::BindAllButtonClickSound(Node());
}

void UIDialogNotifyUseMagnet::OnClickYesAds() {
    if (closing) return;
    // Without the ads service (a scene run on its own) no video can play, and the tip says so.
    if (!AdsManager::Instance) {
        game->ShowAdsNotReady();
        return;
    }
    const bool shown = AdsManager::Instance->ShowRewardAd(Bind(this, [this](bool completed) {
        // A video broken off gives no reward and leaves the offer open, so the player can still
        // choose either button.
        if (!completed) return;
        OnClickYes();
        LogEventService::LogEvent("use_magnet", LogEventService::Parameters{{"type", "ads"}});
    }));
    // The service has told the player to wait when no video is ready; the countdown goes on unless the SDK is.
    if (shown) {
        // Stopping the actions keeps the countdown from refusing while the video plays. It also
        // stops a slide still under way, so the panel is put at its resting place by hand.
        StopAllActions(mainObject);
        mainObject->SetPosition(mainObjectTargetPos);
    }
}

void UIDialogNotifyUseMagnet::OnClickYes() {
    Close(true);
}

void UIDialogNotifyUseMagnet::OnClickNo() {
    Close(false);
}

void UIDialogNotifyUseMagnet::Close(bool revive) {
    // A second answer during the slide out is ignored; otherwise the game could be told both to
    // resume and to end.
    if (closing) return;
    closing = true;
    // Ends the countdown and any slide in, which would pull the panel against the move below.
    StopAllActions(mainObject);
    const float rise = Node().WorldBounds().height;
    // The move is relative, one dialog height up, and the back ease first dips slightly the other
    // way.
    RunAction(mainObject, Sequence::Create(EaseBackIn::Create(MoveBy::Create(SLIDE_SECONDS, Vec3(0, rise, 0), false),
                                                              SLIDE_OVERSHOOT),
                                           CallFunc::Create(Bind(this, [this, revive] {
                                               // The dialog is hidden and its panel put back before
                                               // the game is told, so the next showing starts from
                                               // a settled state.
                                               Node().SetActive(false);
                                               mainObject->SetPosition(mainObjectTargetPos);
                                               if (revive) {
                                                   game->UnShowGameOver();
                                               } else {
                                                   game->ShowDialogGameOver();
                                               }
                                           }))));
}
