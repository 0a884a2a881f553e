#pragma once

#include <vector>

#include "engine/scene/scene_node.h"

class Image;
class JigsawGame;
class Slider;
class Text;
class Toggle;

/// The settings panel over the board: sound, music, vibration and effects, the board theme, the hint picture's
/// opacity, the snap strength and the colour adjustment of the pieces with its preview. It stops the game clock while
/// it shows, and stores every setting as it changes.
class UIGamePanelSetting : public Component {
public:
    static void Describe(Schema<UIGamePanelSetting>& schema);

    /// The game whose board the panel changes; given before the panel first shows.
    void Attach(JigsawGame& game);

    static constexpr float SLIDE_SECONDS = 0.4f;
    static constexpr float SLIDE_OVERSHOOT = 1.2f;

    void OnClickClose();
    void OnToggleSound(bool on);
    void OnToggleMusic(bool on);
    void OnToggleVibrate(bool on);
    void OnToggleFlash(bool on);
    void OnToggleTheme(Toggle& toggle);
    void OnSliderHintLevel(float value);
    void OnSliderMagnetic(float value);
    void OnSliderSaturation(float value);
    void OnSliderBrightness(float value);
    void OnSliderContrast(float value);
    void OnClickAdjustColorOK();
    void OnClickAdjustColorDefault();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowColorLabels();

    Ref<SceneNode> mainObject;
    Vec3 mainObjectTargetPos{0, 0, 0};
    Ref<JigsawGame> jigsawGame;
    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleMusic;
    Ref<Toggle> toggleVibrate;
    Ref<Toggle> toggleFlash;
    std::vector<Ref<Toggle>> toggleThemes;  // In theme order.
    Ref<Slider> sliderHintLevel;
    Ref<Text> sliderHintLevelPercent;
    Ref<SceneNode> sliderHintLevelItem;
    Ref<SceneNode> sliderHintLevelSplitter;
    Ref<Slider> sliderMagnetic;
    Ref<Text> sliderMagneticPercent;
    Ref<Slider> sliderSaturation;
    Ref<Text> sliderSaturationPercent;
    Ref<Slider> sliderBrightness;
    Ref<Text> sliderBrightnessPercent;
    Ref<Slider> sliderContrast;
    Ref<Text> sliderContrastPercent;
    Ref<Image> imageAdjustColorPreview;
    Ref<Text> textGameTime;
    bool initToggles = false;  // The controls are being set from the stored values: nothing is stored back.
};
