#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "ui/back_key_routing.h"
#include "ui/msg_box.h"

class MsgRateUs;

/// How every screen talks to the player outside its own layout: message boxes from three templates, the coin store,
/// and the back key (Escape), which goes to the screen or dialog on top.
class UIManager : public Singleton<UIManager> {
public:
    static void Describe(Schema<UIManager>& schema);

    /// A fresh box above every screen, which the caller sets up with `MsgBox::SetParameters` in the same frame.
    MsgBox& CreateMsgBox1();
    MsgBox& CreateMsgBox2();
    MsgBox& CreateMsgBoxExit();

    /// The standard one-button message; without `buttonText` the button says "OK" in the player's language.
    void ShowMsgNotify(const std::string& msg, const std::optional<std::string>& buttonText = std::nullopt,
                       MsgBox::ClickCallback callback = {}, MsgBox::ClickCallback callbackClose = {});

    void ShowCoinStore();

    void IncrBackTouchLevel(SceneNode& node) { backKey.Incr(node); }
    void DecrBackTouchLevel(SceneNode& node) { backKey.Decr(node); }
    bool CheckBack(SceneNode& node) { return backKey.Check(node); }
    void ResetBackTouch() { backKey.Reset(); }

    Ref<SceneNode> coinStoreInstance;
    Ref<MsgRateUs> msgRateUs;

private:
    void Update(float seconds) override;
    MsgBox& Copy(const Ref<MsgBox>& source);

    Ref<MsgBox> templateMsgBox1;
    Ref<MsgBox> templateMsgBox2;
    Ref<MsgBox> templateMsgBoxExit;
    BackKeyRouting backKey;
};
