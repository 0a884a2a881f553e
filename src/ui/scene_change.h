#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"

class RawImage;

/// The only way the game changes scene. On the way it settles what outlives screens: downloads, the banner, the
/// temporary ad-free period and an armed back press.
class SceneChange : public Singleton<SceneChange> {
public:
    static void Describe(Schema<SceneChange>& schema);

    /// `from` is "login" only at the end of the title screen's start-up chain.
    void ChangeScene(const std::string& newSceneName, const std::optional<std::string>& from = std::nullopt);

private:
    void OnBecomeInstance() override;

    Ref<SceneNode> canvas;
    Ref<RawImage> mask;
};
