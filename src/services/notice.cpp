/*
 * Hands a message and its two actions to the UI manager's box, or logs the text when there is no
 * manager.
 */
#include "services/notice.h"

#include "platform/log.h"
#include "ui/ui_manager.h"

void ShowNotice(const std::string& text, const std::string& buttonText, std::function<void()> onButton,
                std::function<void()> onClose) {
    if (!UIManager::Instance) {
        Log::Warning("No box for: {}", text);
        return;
    }
    UIManager::Instance->ShowMsgNotify(text, buttonText, std::move(onButton), std::move(onClose));
}
