/*
 * Routes the bar's buttons to the board, shows short notices one at a time, and picks the scene
 * that follows a finished picture. ShowTipNow puts up a text and schedules FadeTip, which hides it
 * and hands the next queued text back to ShowTipNow until the queue is empty. The settings panel
 * and the exit box pause the game while they are open, and IsPopupShow reports them and the
 * preview. OnClickContinue decides from the global store and the saved progress, and where it
 * picks the next picture itself, it leaves the index in targetPhotoIdx before changing scene.
 */
#include "jigsaw/ui_game_top.h"

#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "content/config_daily.h"
#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/i18n.h"
#include "core/saved_game_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/continue_target.h"
#include "jigsaw/jigsaw_game.h"
#include "jigsaw/ui_game_panel_setting.h"
#include "screens/road/change_scene.h"
#include "services/ads_manager.h"
#include "ui/msg_box.h"
#include "ui/ui_manager.h"

namespace {

constexpr float TIP_SECONDS = 3;
constexpr float TIP_FADE_SECONDS = 0.3f;
// Added to the text's width as a whole: a text 400 wide gives a tip 560 wide.
constexpr float TIP_PADDING = 160;
constexpr float COMMAND_BLOCK_SECONDS = 0.4f;
// Where a saved board is left for: the setup screen of its picture.
constexpr const char* LEAVE_SCENE = "LevelSelect";
constexpr const char* SETTINGS_TEMPLATE = "game-settings";

}  // namespace

void UIGameTop::Describe(Schema<UIGameTop>& schema) {
    schema.Field("jigsawGame", &UIGameTop::jigsawGame);
    schema.Field("tips", &UIGameTop::tips);
    schema.Field("tipsText", &UIGameTop::tipsText);
    schema.Field("toggleLockScreen", &UIGameTop::toggleLockScreen);
    schema.Field("panelPreview", &UIGameTop::panelPreview);
    schema.Handler("OnClickBorderShardsIn", &UIGameTop::OnClickBorderShardsIn);
    schema.Handler("OnClickAllIn", &UIGameTop::OnClickAllIn);
    schema.Handler("OnClickAllOut", &UIGameTop::OnClickAllOut);
    schema.Handler("OnToggleLockScreen", &UIGameTop::OnToggleLockScreen);
    schema.Handler("OnClickPreview", &UIGameTop::OnClickPreview);
    schema.Handler("OnClickSetting", &UIGameTop::OnClickSetting);
    schema.Handler("OnClickExit", &UIGameTop::OnClickExit);
    schema.Handler("OnClickTips", &UIGameTop::OnClickTips);
    schema.Handler("OnClickContinue", &UIGameTop::OnClickContinue);
}

void UIGameTop::Start() {
    // A board that starts locked says so, through the toggle's own handler.
    toggleLockScreen->SetIsOn(GlobalStore::Instance->LockScreen);
    // Queued so that it does not wipe out the lock notice: a locked board with rotation shows
    // "Screen locked." first and "Rotate on" after it.
    if (GlobalStore::Instance->AllowRotate()) ShowTipQueued("ready", "Rotate on");
}

bool UIGameTop::IsPopupShow() const {
    // The settings panel does not exist until its first use, hence the test before asking whether
    // it is active.
    return exitConfirmDlgShow || (panelSetting && panelSetting->ActiveSelf()) || panelPreview->ActiveSelf();
}

void UIGameTop::ShowTip(std::string_view group, std::string_view key) {
    // What waits behind the tip it replaces still follows it.
    ShowTipNow(I18N::GetText(group, key));
}

void UIGameTop::ShowTipQueued(std::string_view group, std::string_view key) {
    std::string text = I18N::GetText(group, key);
    // The node's active state doubles as the busy mark. A tip that is fading out is still active,
    // so a text arriving then is queued and picked up when the fade ends.
    if (tips->ActiveSelf()) {
        tipsQueue.push_back(std::move(text));
    } else {
        ShowTipNow(text);
    }
}

void UIGameTop::ShowTipNow(const std::string& text) {
    tips->SetActive(true);
    tipsText->SetText(text);
    // The last fade left the group at 0, and without this the next tip would be invisible.
    if (auto* group = tips->Get<CanvasGroup>()) group->alpha = 1;
    // Must follow SetText, since the preferred width is that of the new text.
    tips->SetSize({tipsText->PreferredWidth() + TIP_PADDING, tips->Size().y});
    // Drops the countdown of the tip being replaced. Otherwise a tip shown 2 seconds into the last
    // one would start to fade after 1 second instead of 3.
    Actions::SceneNodeExt::StopAllActions(tips);
    Actions::SceneNodeExt::RunAction(
        tips, Actions::Sequence::Create(Actions::DelayTime::Create(TIP_SECONDS),
                                        Actions::CallFunc::Create(::Bind(this, &UIGameTop::FadeTip))));
}

void UIGameTop::FadeTip() {
    // A tap can arrive during the countdown or during a fade. Stopping both leaves one sequence
    // running, so the queue moves on by one text per fade.
    Actions::SceneNodeExt::StopAllActions(tips);
    auto next = ::Bind(this, [this] {
        // Hidden first, so that with an empty queue the line is free again for ShowTipQueued;
        // ShowTipNow turns it back on otherwise.
        tips->SetActive(false);
        if (tipsQueue.empty()) return;
        // Copied out, because pop_front destroys the string that front refers to.
        const std::string text = tipsQueue.front();
        tipsQueue.pop_front();
        ShowTipNow(text);
    });
    Actions::SceneNodeExt::RunAction(
        tips, Actions::Sequence::Create(Actions::FadeTo::Create(TIP_FADE_SECONDS, 0), Actions::CallFunc::Create(next)));
}

void UIGameTop::OnClickTips() {
    FadeTip();
}

void UIGameTop::OnClickBorderShardsIn(bool on) {
    // Comes before the command, so that input is already held off when the pieces start to move.
    jigsawGame->ShowInputBlocker(COMMAND_BLOCK_SECONDS);
    jigsawGame->ShowOnlyBorderShards(on);
    ShowTip("game", on ? "Frame pieces together first." : "All pieces are in the tray.");
}

void UIGameTop::OnClickAllIn() {
    jigsawGame->ShowInputBlocker(COMMAND_BLOCK_SECONDS);
    jigsawGame->AllShardsIn();
}

void UIGameTop::OnClickAllOut() {
    jigsawGame->ShowInputBlocker(COMMAND_BLOCK_SECONDS);
    jigsawGame->AllShardsOut();
}

void UIGameTop::OnToggleLockScreen(bool on) {
    // Kept in the global store, where Start reads it again for the next board.
    GlobalStore::Instance->LockScreen = on;
    ShowTip("game", on ? "Screen locked." : "Screen can be moved and zoomed.");
}

void UIGameTop::OnClickPreview() {
    panelPreview->SetActive(!panelPreview->ActiveSelf());
}

void UIGameTop::OnClickSetting() {
    if (!panelSetting) {
        // Over everything else of the board's scene.
        SceneNode& panel = Scenes::LoadTemplate(SETTINGS_TEMPLATE, &jigsawGame->Node());
        // Has to come before the activation below, because the panel's OnEnable uses the game
        // without testing it.
        panel.Get<UIGamePanelSetting>()->Attach(*jigsawGame);
        panelSetting = &panel;
    }
    panelSetting->SetActive(true);
    // The panel's own close handler shows the banner again.
    if (AdsManager::Instance) AdsManager::Instance->HideBannerAd();
}

void UIGameTop::OnClickExit() {
    // A second press while the box is open must not create another one.
    if (exitConfirmDlgShow || !UIManager::Instance) return;
    // The three callbacks are, in order, restart, save and leave, and close. Each clears
    // exitConfirmDlgShow, without which the exit button would stay dead.
    UIManager::Instance->CreateMsgBoxExit().SetParameters(
        std::nullopt, std::nullopt, std::nullopt, ::Bind(this, &UIGameTop::OnClickRestart),
        ::Bind(this, &UIGameTop::OnClickSaveAndLeave), ::Bind(this, &UIGameTop::OnClickCloseExit));
    exitConfirmDlgShow = true;
    jigsawGame->SetGamePaused(true);
}

void UIGameTop::OnClickRestart() {
    exitConfirmDlgShow = false;
    jigsawGame->Restart();
    Road::ChangeScene("Game");
}

void UIGameTop::OnClickSaveAndLeave() {
    exitConfirmDlgShow = false;
    jigsawGame->SetGamePaused(false);
    // Both saves come before the change of scene, while the board they describe is still there.
    jigsawGame->SaveGameState();
    jigsawGame->SaveCandidateOrder();
    Road::ChangeScene(LEAVE_SCENE);
}

void UIGameTop::OnClickCloseExit() {
    exitConfirmDlgShow = false;
    jigsawGame->SetGamePaused(false);
}

void UIGameTop::OnClickContinue() {
    if (AudioManager::Instance) AudioManager::Instance->ResetMusicVolumn();
    GlobalStore& store = *GlobalStore::Instance;
    const SavedGameData& saved = *SavedGameData::Instance;
    if (store.PackType == GlobalStore::PT_OFFLINE_PACK) {
        const std::string packId = store.configPhotoPack ? store.configPhotoPack->packId : std::string();
        const auto& photos = store.offlinePackPhotos;
        for (std::size_t i = 0; i < photos.size(); ++i) {
            // Takes the first photo not yet done: if only photo 0 is done, the index becomes 1.
            // When all are done, or the list is empty, the loop falls through to the list of
            // packs.
            if (saved.IsPhotoDone(packId, photos[i].photoId)) continue;
            store.targetPhotoIdx = int(i);
            Road::ChangeScene("LevelSelect");
            return;
        }
        Road::ChangeScene("OfflinePacks");
        return;
    }
    if (store.PackType == GlobalStore::PT_OFFLINE_PROGRESS) {
        Road::ChangeScene("LevelSelect");
        return;
    }
    const std::string packId = store.configPicture ? store.configPicture->packId : std::string();
    // Tested before the daily case, so a daily pack with this progress also leads to the world
    // screen.
    if (saved.GetPackProgress(packId) == -1) {
        store.PopScene();
        Road::ChangeScene("World");
        return;
    }
    if (store.PackType == GlobalStore::PT_DAILY) {
        std::vector<DailyEntry> month;
        // A month without configs leaves the list empty, and the search below then runs on no
        // entries.
        if (const auto* configs = ConfigDaily::GetConfigs(store.dateMonth)) {
            for (const ConfigDailyPtr& config : *configs) month.push_back({config->date, config->idx});
        }
        const auto target = NextDailyTarget(
            month, ConfigDaily::todayDate(),
            [&saved](const std::string& pack, const std::string& photo) { return saved.IsPhotoDone(pack, photo); });
        // Without a target the index stays as it was, and the same screen opens.
        if (target) store.targetPhotoIdx = *target;
        Road::ChangeScene("LevelSelect");
        return;
    }
    store.targetPhotoIdx = saved.GetFirstUndonePhotoIndex(packId);
    Road::ChangeScene("LevelSelect");
}
