/*
 * Creates message boxes from templates, opens the coin store and drives the back key. Each box is
 * a new copy of its template, so several can be open and the templates stay unchanged. Update
 * passes the back key's state to backKey every frame, while screens register with the same object
 * through the inline methods of the class.
 */
#include "ui/ui_manager.h"

#include "core/i18n.h"
#include "engine/frame_time.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "ui/msg_rate_us.h"

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("templateMsgBox1", &UIManager::templateMsgBox1);
    schema.Field("templateMsgBox2", &UIManager::templateMsgBox2);
    schema.Field("templateMsgBoxExit", &UIManager::templateMsgBoxExit);
    schema.Optional("coinStoreInstance", &UIManager::coinStoreInstance);
    schema.Optional("msgRateUs", &UIManager::msgRateUs);
}

void UIManager::Update(float seconds) {
    backKey.Step(Time::Now(), seconds, Input::BackPressed());
}

MsgBox& UIManager::Copy(const Ref<MsgBox>& source) {
    // A top-level copy belongs to no screen, so it stays open across a change of scene.
    return Instantiate(*source, nullptr);
}

MsgBox& UIManager::CreateMsgBox1() {
    return Copy(templateMsgBox1);
}

MsgBox& UIManager::CreateMsgBox2() {
    return Copy(templateMsgBox2);
}

MsgBox& UIManager::CreateMsgBoxExit() {
    return Copy(templateMsgBoxExit);
}

void UIManager::ShowMsgNotify(const std::string& msg, const std::optional<std::string>& buttonText,
                              MsgBox::ClickCallback callback, MsgBox::ClickCallback callbackClose) {
    // An empty string counts as a text of its own; only an absent one is replaced by the
    // translated "OK".
    const std::string button = buttonText ? *buttonText : I18N::GetText("create", "OK");
    // The absent second text and the empty callback after the first one leave the box with a
    // single button.
    CreateMsgBox1().SetParameters(msg, button, std::nullopt, std::move(callback), {}, std::move(callbackClose));
}

void UIManager::ShowCoinStore() {
    // The store is optional in the layout; without it the call does nothing.
    if (coinStoreInstance) coinStoreInstance->SetActive(true);
}
