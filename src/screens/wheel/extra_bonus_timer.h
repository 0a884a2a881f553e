#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

/// The world map's way to the bonus wheel: it counts down to the next free spin and glows once one is due.
class ExtraBonusTimer : public Component {
public:
    static void Describe(Schema<ExtraBonusTimer>& schema);

    void ForceUpdateState();
    /// Opens the wheel, also during the countdown: a spin then costs an ad.
    void OnClick();

private:
    void OnEnable() override;
    void Update(float seconds) override;

    Ref<Button> buttonEntry;
    Ref<Text> textTimer;
    Ref<SceneNode> textFree;
    Ref<SceneNode> glowLight;
    Ref<SceneNode> extraBonusSpin;
    int lastTimer = -1;
};
