#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "platform/phone/plugins.h"

/// The bridge to the phone's utility plug-in.
class AndroidUtils : public Singleton<AndroidUtils> {
public:
    /// In screen pixels. Throws `PluginError` when the plug-in cannot answer.
    int GetNavigationBarHeight() const;

private:
    void OnBecomeInstance() override;

    std::optional<PluginObject> _pluginClass;
};
