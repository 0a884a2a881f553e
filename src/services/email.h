#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "platform/phone/plugins.h"

/// The bridge to the plug-in that opens the system's mail composer.
class Email : public Singleton<Email> {
public:
    void MailTo(const std::string& subject, const std::string& mailto);

private:
    void OnBecomeInstance() override;

    std::optional<PluginObject> _pluginClass;
};
