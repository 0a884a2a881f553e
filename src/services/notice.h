#pragma once

#include <functional>
#include <string>

/// A one-button message box from the online services. Without a UI manager (a test of a service alone) the text goes
/// to the log and no action runs.
void ShowNotice(const std::string& text, const std::string& buttonText, std::function<void()> onButton = {},
                std::function<void()> onClose = {});
