/*
 * Passes what the player sets on the panel's controls to the running board, the audio manager and
 * the stored settings, and keeps the game paused while the panel is enabled. Attach must hand over
 * the game before the panel is enabled, because OnEnable uses it untested. Start copies the stored
 * values into the controls, and from then on each control's handler passes its own value on.
 * Colour works in two stages: moving a slider sends its value with true, and only the OK button
 * sends all three with false.
 */
#include "jigsaw/ui_game_panel_setting.h"

#include <algorithm>

#include "actions/eases.h"
#include "actions/scene_node_ext.h"
#include "actions/transform_actions.h"
#include "core/audio_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/continue_target.h"
#include "jigsaw/jigsaw_game.h"
#include "platform/log.h"
#include "services/ads_manager.h"
#include "services/log_event_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

namespace {

constexpr float DEFAULT_COLOR = 1;  // Saturation, brightness and contrast as the picture has them.

}  // namespace

void UIGamePanelSetting::Describe(Schema<UIGamePanelSetting>& schema) {
    schema.Field("mainObject", &UIGamePanelSetting::mainObject);
    schema.Field("toggleSound", &UIGamePanelSetting::toggleSound);
    schema.Field("toggleMusic", &UIGamePanelSetting::toggleMusic);
    schema.Field("toggleVibrate", &UIGamePanelSetting::toggleVibrate);
    schema.Field("toggleFlash", &UIGamePanelSetting::toggleFlash);
    schema.Field("toggleThemes", &UIGamePanelSetting::toggleThemes);
    schema.Field("sliderHintLevel", &UIGamePanelSetting::sliderHintLevel);
    schema.Field("sliderHintLevelPercent", &UIGamePanelSetting::sliderHintLevelPercent);
    schema.Field("sliderHintLevelItem", &UIGamePanelSetting::sliderHintLevelItem);
    schema.Field("sliderHintLevelSplitter", &UIGamePanelSetting::sliderHintLevelSplitter);
    schema.Field("sliderMagnetic", &UIGamePanelSetting::sliderMagnetic);
    schema.Field("sliderMagneticPercent", &UIGamePanelSetting::sliderMagneticPercent);
    schema.Field("sliderSaturation", &UIGamePanelSetting::sliderSaturation);
    schema.Field("sliderSaturationPercent", &UIGamePanelSetting::sliderSaturationPercent);
    schema.Field("sliderBrightness", &UIGamePanelSetting::sliderBrightness);
    schema.Field("sliderBrightnessPercent", &UIGamePanelSetting::sliderBrightnessPercent);
    schema.Field("sliderContrast", &UIGamePanelSetting::sliderContrast);
    schema.Field("sliderContrastPercent", &UIGamePanelSetting::sliderContrastPercent);
    schema.Field("imageAdjustColorPreview", &UIGamePanelSetting::imageAdjustColorPreview);
    schema.Field("textGameTime", &UIGamePanelSetting::textGameTime);
    schema.Handler("OnClickClose", &UIGamePanelSetting::OnClickClose);
    schema.Handler("OnToggleSound", &UIGamePanelSetting::OnToggleSound);
    schema.Handler("OnToggleMusic", &UIGamePanelSetting::OnToggleMusic);
    schema.Handler("OnToggleVibrate", &UIGamePanelSetting::OnToggleVibrate);
    schema.Handler("OnToggleFlash", &UIGamePanelSetting::OnToggleFlash);
    schema.Handler("OnToggleTheme", &UIGamePanelSetting::OnToggleTheme);
    schema.Handler("OnSliderHintLevel", &UIGamePanelSetting::OnSliderHintLevel);
    schema.Handler("OnSliderMagnetic", &UIGamePanelSetting::OnSliderMagnetic);
    schema.Handler("OnSliderSaturation", &UIGamePanelSetting::OnSliderSaturation);
    schema.Handler("OnSliderBrightness", &UIGamePanelSetting::OnSliderBrightness);
    schema.Handler("OnSliderContrast", &UIGamePanelSetting::OnSliderContrast);
    schema.Handler("OnClickAdjustColorOK", &UIGamePanelSetting::OnClickAdjustColorOK);
    schema.Handler("OnClickAdjustColorDefault", &UIGamePanelSetting::OnClickAdjustColorDefault);
}

// The game is given the preview image here, so that field must already be bound when this is
// called.
void UIGamePanelSetting::Attach(JigsawGame& game) {
    jigsawGame = &game;
    game.SetAdjustColorPreview(*imageAdjustColorPreview);
}

void UIGamePanelSetting::Awake() {
    // Read before OnEnable first moves the object. Read later, the raised starting position could
    // be taken for the resting place.
    mainObjectTargetPos = mainObject->Position();
}

void UIGamePanelSetting::Start() {
    // The back gesture goes through the same method as the close button, so the banner returns and
    // the game resumes either way.
    BackSwipeOps::Ensure(Node(), this, [this] { OnClickClose(); });
    Utils::BindAllButtonClickSound(Node());
    Utils::CheckAllFontOutlineSize(Node());
    const GlobalStore& store = *GlobalStore::Instance;
    // Setting a toggle to a new value runs its handler. While this flag is up, the sound, music
    // and theme handlers return at once, so filling in the controls does not count as the player's
    // choice.
    initToggles = true;
    toggleSound->SetIsOn(SavedGameData::SoundOn());
    toggleMusic->SetIsOn(SavedGameData::MusicOn());
    toggleVibrate->SetIsOn(SavedGameData::Vibrate());
    toggleFlash->SetIsOn(SavedGameData::Flash());
    const int theme = SavedGameData::ThemeIdx();
    // With a stored theme of 2 and four toggles, k = 2 gets true and 0, 1 and 3 get false. An
    // index beyond the list matches no k, so every toggle gets false.
    for (int k = 0; k < int(toggleThemes.size()); ++k) toggleThemes[k]->SetIsOn(k == theme);
    sliderHintLevel->SetValue(store.HintLevel());
    sliderMagnetic->SetValue(store.Magnetic());
    sliderSaturation->SetValue(store.Saturation());
    sliderBrightness->SetValue(store.Brightness());
    sliderContrast->SetValue(store.Contrast());
    // Setting a slider to its present value runs no handler, so the labels are written here too.
    sliderHintLevelPercent->SetText(PercentLabel(store.HintLevel()));
    sliderMagneticPercent->SetText(PercentLabel(store.Magnetic()));
    // Reads the sliders, not the store, so it has to follow the SetValue calls above.
    ShowColorLabels();
    // With the picture off, the hint level's row goes away, and its splitter with it so that no
    // stray line is left.
    sliderHintLevelItem->SetActive(!store.PictureOff());
    sliderHintLevelSplitter->SetActive(!store.PictureOff());
    initToggles = false;
}

void UIGamePanelSetting::OnEnable() {
    // Paired with OnDisable: whatever hides the panel also resumes the game, without the closing
    // code having to think of it.
    jigsawGame->SetGamePaused(true);
    const float height = mainObject->WorldBounds().height;
    // The slide starts one panel height off the resting place: with a target y of 100 and bounds
    // 800 high, it starts at y 900 and moves back to 100.
    mainObject->SetPosition(mainObjectTargetPos + Vec3(0, height, 0));
    // A slide cut short by closing the panel could otherwise still be pending and compete with the
    // new one for the position.
    Actions::SceneNodeExt::StopAllActions(mainObject);
    // The back ease carries the panel a little past its target before it settles there.
    Actions::SceneNodeExt::RunAction(
        mainObject, Actions::EaseBackOut::Create(Actions::MoveTo::Create(SLIDE_SECONDS, mainObjectTargetPos, false),
                                                 SLIDE_OVERSHOOT));
    // The game is already paused, so writing the time once per showing is enough.
    textGameTime->SetText(jigsawGame->GetGameTimeString());
}

void UIGamePanelSetting::OnDisable() {
    // Tested here, unlike in OnEnable, because the panel can also be disabled when there is no
    // game to resume.
    if (jigsawGame) jigsawGame->SetGamePaused(false);
}

void UIGamePanelSetting::OnClickClose() {
    // Brings back the banner that UIGameTop::OnClickSetting hid when it opened the panel.
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
    Node().SetActive(false);
}

void UIGamePanelSetting::OnToggleSound(bool on) {
    if (initToggles) return;
    AudioManager::ChooseSound(on);
}

void UIGamePanelSetting::OnToggleMusic(bool on) {
    if (initToggles) return;
    AudioManager::ChooseMusic(on);
}

void UIGamePanelSetting::OnToggleVibrate(bool on) {
    // Needs no initToggles test: a call during Start only writes back the value just read.
    SavedGameData::SetVibrate(on);
}

void UIGamePanelSetting::OnToggleFlash(bool on) {
    // The pieces read the stored switch before each shine.
    SavedGameData::SetFlash(on);
}

void UIGamePanelSetting::OnToggleTheme(Toggle& toggle) {
    Log::Debug("{} {}", toggle.Node().Name(), toggle.IsOn());
    // A toggle reporting that it went off is passed over, so a change of theme is handled once, by
    // the toggle that went on.
    if (!toggle.IsOn() || initToggles) return;
    // The handler is given the toggle and not a number, so its place in the list serves as the
    // theme index. A toggle outside the list changes nothing.
    const auto found = std::find_if(toggleThemes.begin(), toggleThemes.end(),
                                    [&toggle](const Ref<Toggle>& each) { return each.Get() == &toggle; });
    if (found == toggleThemes.end()) return;
    const int index = int(found - toggleThemes.begin());
    jigsawGame->SwitchTheme(index);
    SavedGameData::SetThemeIdx(index);
    LogEventService::LogEvent("sel_theme", LogEventService::Parameters{{"idx", std::to_string(index)}});
}

void UIGamePanelSetting::OnSliderHintLevel(float value) {
    jigsawGame->OnChangeHintLevel(value);
    sliderHintLevelPercent->SetText(PercentLabel(value));
}

void UIGamePanelSetting::OnSliderMagnetic(float value) {
    jigsawGame->OnChangeMagnetic(value);
    sliderMagneticPercent->SetText(PercentLabel(value));
}

void UIGamePanelSetting::OnSliderSaturation(float value) {
    // The true marks a value still being tried out, as in the two handlers below;
    // OnClickAdjustColorOK sends the settled one.
    jigsawGame->OnChangeSaturation(value, true);
    sliderSaturationPercent->SetText(ColorPercentLabel(value));
}

void UIGamePanelSetting::OnSliderBrightness(float value) {
    jigsawGame->OnChangeBrightness(value, true);
    sliderBrightnessPercent->SetText(ColorPercentLabel(value));
}

void UIGamePanelSetting::OnSliderContrast(float value) {
    jigsawGame->OnChangeContrast(value, true);
    sliderContrastPercent->SetText(ColorPercentLabel(value));
}

void UIGamePanelSetting::OnClickAdjustColorOK() {
    // The values are taken from the sliders themselves, so what is confirmed is what the player
    // sees, whether it was set by hand or by the default button.
    jigsawGame->OnChangeSaturation(sliderSaturation->Value(), false);
    jigsawGame->OnChangeBrightness(sliderBrightness->Value(), false);
    jigsawGame->OnChangeContrast(sliderContrast->Value(), false);
}

void UIGamePanelSetting::OnClickAdjustColorDefault() {
    for (const Ref<Slider>& slider : {sliderSaturation, sliderBrightness, sliderContrast}) {
        // No handler runs for this change, which is why the game and the labels are brought up to
        // date by hand below.
        slider->SetValueWithoutNotify(DEFAULT_COLOR);
    }
    // Sent with true, just as if the sliders had been moved; the false that settles the values
    // still comes from OK alone.
    jigsawGame->OnChangeSaturation(DEFAULT_COLOR, true);
    jigsawGame->OnChangeBrightness(DEFAULT_COLOR, true);
    jigsawGame->OnChangeContrast(DEFAULT_COLOR, true);
    ShowColorLabels();
}

void UIGamePanelSetting::ShowColorLabels() {
    sliderSaturationPercent->SetText(ColorPercentLabel(sliderSaturation->Value()));
    sliderBrightnessPercent->SetText(ColorPercentLabel(sliderBrightness->Value()));
    sliderContrastPercent->SetText(ColorPercentLabel(sliderContrast->Value()));
}
