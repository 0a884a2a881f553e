/*
 * Shows a question and keeps the OK answer until a button is pressed. Both buttons hide the box;
 * OK then runs the stored answer, while cancel drops it.
 */
#include "blockpuzzle/ui_block_message_box.h"

#include <utility>

#include "engine/text/text.h"

void BlockMessageBox::Describe(Schema<BlockMessageBox>& schema) {
    schema.Field("textMessage", &BlockMessageBox::textMessage);
    schema.Field("textOk", &BlockMessageBox::textOk);
    schema.Field("textCancel", &BlockMessageBox::textCancel);
    schema.Field("btnCancel", &BlockMessageBox::btnCancel);
    schema.Handler("OnClickOk", &BlockMessageBox::OnClickOk);
    schema.Handler("OnClickCancel", &BlockMessageBox::OnClickCancel);
}

void BlockMessageBox::Show(const std::string& text, const std::string& okLabel, std::function<void()> ok,
                           const std::string& cancelLabel) {
    textMessage->SetText(text);
    textOk->SetText(okLabel);
    textCancel->SetText(cancelLabel);
    btnCancel->SetActive(!cancelLabel.empty());
    // An answer still waiting from an earlier call is replaced without being run.
    onOk = std::move(ok);
    Node().SetActive(true);
}

void BlockMessageBox::OnClickOk() {
    Node().SetActive(false);
    // `onOk` is emptied before the call, so an answer may call `Show` again without its new answer
    // being wiped. An empty answer just closes the box.
    if (auto answer = std::exchange(onOk, nullptr)) answer();
}

void BlockMessageBox::OnClickCancel() {
    Node().SetActive(false);
    onOk = nullptr;
}
