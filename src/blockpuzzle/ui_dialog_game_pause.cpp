/*
 * Connects the pause panel's switches to the stored settings. `Start` copies the settings into the
 * toggles under the `initToggles` flag; after that each handler passes the player's change on to
 * the audio, the vibration setting or the game's theme. The close button and the back gesture
 * share `OnClickClose`, which also brings the banner ad back.
 */
#include "blockpuzzle/ui_dialog_game_pause.h"

#include <algorithm>

#include "blockpuzzle/block_puzzle_game.h"
#include "core/audio_manager.h"
#include "core/saved_game_data.h"
#include "engine/widgets/toggle.h"
#include "services/ads_manager.h"
#include "services/log_event_service.h"
#include "ui/back_swipe_ops.h"
#include "ui/utils.h"

void UIDialogGamePause::Describe(Schema<UIDialogGamePause>& schema) {
    schema.Field("game", &UIDialogGamePause::game);
    schema.Field("toggleSound", &UIDialogGamePause::toggleSound);
    schema.Field("toggleMusic", &UIDialogGamePause::toggleMusic);
    schema.Field("toggleVibrate", &UIDialogGamePause::toggleVibrate);
    schema.Field("toggleThemes", &UIDialogGamePause::toggleThemes);
    schema.Handler("OnToggleSound", &UIDialogGamePause::OnToggleSound);
    schema.Handler("OnToggleMusic", &UIDialogGamePause::OnToggleMusic);
    schema.Handler("OnToggleVibrate", &UIDialogGamePause::OnToggleVibrate);
    schema.Handler("OnToggleTheme", &UIDialogGamePause::OnToggleTheme);
    schema.Handler("OnClickClose", &UIDialogGamePause::OnClickClose);
}

void UIDialogGamePause::Start() {
    BackSwipeOps::Ensure(Node(), this, Bind(this, &UIDialogGamePause::OnClickClose));
    Utils::BindAllButtonClickSound(Node());
    // Setting a toggle can call its handler. With the flag up, the sound, music and theme handlers
    // ignore that, so opening the panel is not taken for a choice and logs no theme event.
    initToggles = true;
    toggleSound->SetIsOn(SavedGameData::SoundOn());
    toggleMusic->SetIsOn(SavedGameData::MusicOn());
    toggleVibrate->SetIsOn(SavedGameData::Vibrate());
    const int theme = SavedGameData::ThemeIdx();
    // A theme's index is its place in `toggleThemes`. A stored index outside the list leaves all
    // of them off.
    for (std::size_t i = 0; i < toggleThemes.size(); ++i) toggleThemes[i]->SetIsOn(static_cast<int>(i) == theme);
    initToggles = false;
}

void UIDialogGamePause::OnToggleSound(bool on) {
    if (initToggles) return;
    AudioManager::ChooseSound(on);
}

void UIDialogGamePause::OnToggleMusic(bool on) {
    if (initToggles) return;
    AudioManager::ChooseMusic(on);
}

void UIDialogGamePause::OnToggleVibrate(bool on) {
    // This needs no `initToggles` check: during `Start` the toggle carries the value just read
    // from the same setting.
    SavedGameData::SetVibrate(on);
}

void UIDialogGamePause::OnToggleTheme(Toggle& toggle) {
    // Changing theme can also report the toggle that goes off; only the one that is on names the
    // choice.
    if (!toggle.IsOn() || initToggles) return;
    const auto found = std::ranges::find(toggleThemes, Ref<Toggle>(&toggle));
    if (found == toggleThemes.end()) return;
    // The position becomes the stored index, so reordering `toggleThemes` would change what a
    // saved theme means.
    const int idx = static_cast<int>(found - toggleThemes.begin());
    game->SwitchTheme(idx);
    SavedGameData::SetThemeIdx(idx);
    LogEventService::LogEvent("sel_theme", LogEventService::Parameters{{"idx", std::to_string(idx)}});
}

void UIDialogGamePause::OnClickClose() {
    if (AdsManager::Instance) AdsManager::Instance->ShowBannerAd();
    Node().SetActive(false);
}
