/*
 * Opens the plug-in class once, when the singleton is set up, and forwards calls to it; a failed
 * opening is only logged, and surfaces later as a `PluginError` from the query.
 */
#include "ui/android_utils.h"

#include "platform/log.h"

void AndroidUtils::OnBecomeInstance() {
    try {
        _pluginClass = PluginObject::OpenClass("utils.Utils");
    } catch (const PluginError& error) {
        Log::Warning("utility plug-in: {}", error.what());
    }
}

int AndroidUtils::GetNavigationBarHeight() const {
    if (!_pluginClass) throw PluginError("The utility plug-in is not open");
    const PluginValue height = _pluginClass->Call("GetNavigationBarHeight");
    if (!std::holds_alternative<int>(height)) throw PluginError("The navigation bar's height is no number");
    return std::get<int>(height);
}
