#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "platform/phone/plugins.h"

/// The bridge to the phone's in-app review.
class Review : public Singleton<Review> {
public:
    /// Whether the review flow started.
    bool LaunchReview();

private:
    void OnBecomeInstance() override;

    std::optional<PluginObject> _pluginClass;
};
