#include "ui/msg_box.h"

#include "engine/scene/scene_node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "ui/ui_manager.h"

void MsgBox::Describe(Schema<MsgBox>& schema) {
    schema.Field("text", &MsgBox::text);
    schema.Field("buttonText", &MsgBox::buttonText);
    schema.Handler("OnClickButton", &MsgBox::OnClickButton);
    schema.Handler("OnClickClose", &MsgBox::OnClickClose);
}

void MsgBox::OnClickButton() {
    Close(onButton);
}

void MsgBox::OnClickClose() {
    Close(onClose);
}

void MsgBox::Close(const std::function<void()>& action) {
    if (!Node().IsAlive() || !Node().ActiveSelf()) return;
    // The box is gone before the action runs, so that an action that opens another box finds the screen clear.
    Node().SetActive(false);
    Node().Destroy();
    if (action) action();
}

void UIManager::ShowMsgNotify(const std::string& text, const std::string& buttonText, ClickCallback onButton,
                              ClickCallback onClose) {
    SceneNode& node = Scenes::LoadTemplate("MsgBox", nullptr);
    MsgBox* box = node.GetBelow<MsgBox>(Search::All);
    if (!box) return;
    box->text->SetText(text);
    box->buttonText->SetText(buttonText);
    box->onButton = std::move(onButton);
    box->onClose = std::move(onClose);
}
