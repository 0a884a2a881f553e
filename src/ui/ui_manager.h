#pragma once

#include <functional>
#include <string>

/// Message boxes over the current screen. A box runs its button's action, or its close action for the close button,
/// and goes.
namespace UIManager {

using ClickCallback = std::function<void()>;

/// A box with one button.
void ShowMsgNotify(const std::string& text, const std::string& buttonText, ClickCallback onButton = {},
                   ClickCallback onClose = {});

}  // namespace UIManager
