/*
 * Drives the review plug-in: OnBecomeInstance opens it and LaunchReview starts it, with plug-in
 * errors logged instead of passed on.
 */
#include "ui/review.h"

#include "platform/log.h"

void Review::OnBecomeInstance() {
    try {
        _pluginClass = PluginObject::OpenClass("review.Review");
        _pluginClass->Call("Initiailze");
    } catch (const PluginError& error) {
        Log::Warning("review plug-in: {}", error.what());
    }
}

bool Review::LaunchReview() {
    if (!_pluginClass) return false;
    try {
        const PluginValue started = _pluginClass->Call("Launch");
        // A result of another type than bool counts as not launched.
        return std::holds_alternative<bool>(started) && std::get<bool>(started);
    } catch (const PluginError& error) {
        Log::Warning("review plug-in: {}", error.what());
        return false;
    }
}
