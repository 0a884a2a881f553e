#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/scene/scene_node.h"

class JigsawGame;
class Text;
class Toggle;

/// The bar over the board: the tip line for short notices, the tray commands, the board lock, the picture's preview,
/// the settings panel, the exit box, and the way on once the picture is done.
class UIGameTop : public Component {
public:
    static void Describe(Schema<UIGameTop>& schema);

    /// Replaces the tip being shown with a text of the texts table, in the player's language; the queued tips follow.
    void ShowTip(std::string_view group, std::string_view key);
    /// Follows the tip being shown.
    void ShowTipQueued(std::string_view group, std::string_view key);
    bool IsPopupShow() const;

    void OnClickBorderShardsIn(bool on);
    void OnClickAllIn();
    void OnClickAllOut();
    void OnToggleLockScreen(bool on);
    void OnClickSetting();
    void OnClickPreview();
    /// The exit box: start again, save and leave, or play on (its close button and the back key).
    void OnClickExit();
    void OnClickTips();
    void OnClickContinue();

private:
    void Start() override;
    void ShowTipNow(const std::string& text);
    void FadeTip();
    void OnClickRestart();
    void OnClickSaveAndLeave();
    void OnClickCloseExit();

    Ref<JigsawGame> jigsawGame;
    Ref<SceneNode> tips;
    Ref<Text> tipsText;
    Ref<Toggle> toggleLockScreen;
    Ref<SceneNode> panelSetting;  // Built on first use.
    Ref<SceneNode> panelPreview;
    bool exitConfirmDlgShow = false;
    std::deque<std::string> tipsQueue;
};
