/*
 * Plays music on one looping player, the button click on a second, and effects on two pools of
 * players that take turns. The saved settings are read once at start into the music and sound
 * switches, which the Choose methods then change together with the stored values. An ad's pause is
 * kept apart from the music switch, so ending it cannot turn on music that the player has switched
 * off.
 */
#include "core/audio_manager.h"

#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "core/saved_game_data.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr int SHORT_VIBRATION_MS = 50;
constexpr int NORMAL_VIBRATION_MS = 100;

/// A clip that will not play is a fault of the package, never of the caller.
template <class Play>
void Guarded(const SoundClip& clip, Play play) {
    // An empty name means no sound was assigned and is silently skipped. Only FileError is caught;
    // other exceptions still reach the caller.
    if (clip.empty()) return;
    try {
        play();
    } catch (const FileError& error) {
        Log::Error("sound {}: {}", clip, error.what());
    }
}

}  // namespace

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("clipBGM", &AudioManager::clipBGM);
    schema.Field("uiClick", &AudioManager::uiClick);
    schema.Field("coinAward", &AudioManager::coinAward);
    schema.Field("clipExtraAwards", &AudioManager::clipExtraAwards);
    schema.Field("clipShapePut", &AudioManager::clipShapePut);
    schema.Field("clipShapeCancelPut", &AudioManager::clipShapeCancelPut);
    schema.Field("clipClearBlock", &AudioManager::clipClearBlock);
    schema.Field("clipGameOver", &AudioManager::clipGameOver);
    schema.Field("clipRankBest", &AudioManager::clipRankBest);
    schema.Field("clipRank", &AudioManager::clipRank);
    schema.Field("clipItemDrop", &AudioManager::clipItemDrop);
    schema.Field("clipItemMagnet", &AudioManager::clipItemMagnet);
    schema.State("musicPlaying", [](const AudioManager& manager) { return manager.musicSource.IsPlaying(); });
}

void AudioManager::OnBecomeInstance() {
    // Read before any fade can change it, because ResetMusicVolumn returns to this value.
    musicSourceVolumn = musicSource.Volume();
    // Playback starts even when music is switched off; the next line then pauses it, which leaves
    // a track for a later Resume to continue.
    Guarded(clipBGM, [this] { musicSource.Play(clipBGM, Audio::Player::Repeat::Loop); });
    SetMusicEnabled(SavedGameData::MusicOn());
    soundEnabled = SavedGameData::SoundOn();
}

// Also works before the manager exists: the choice is saved, and OnBecomeInstance picks it up.
void AudioManager::ChooseSound(bool on) {
    if (Instance) Instance->SetSoundEnabled(on);
    SavedGameData::SetSoundOn(on);
}

void AudioManager::ChooseMusic(bool on) {
    if (Instance) Instance->SetMusicEnabled(on);
    SavedGameData::SetMusicOn(on);
}

void AudioManager::SetMusicEnabled(bool enabled) {
    // The player's switch wins over an ad's pause: switching music on during an ad resumes it.
    musicEnabled = enabled;
    if (enabled) {
        musicSource.Resume();
    } else {
        musicSource.Pause();
    }
}

// The flag also silences PlayClearBlock while it is set; the other effects do not look at it.
void AudioManager::SetTempMusicOff(bool off) {
    tempSoundOff = off;
    if (off) {
        musicSource.Pause();
    } else if (musicEnabled) {
        musicSource.Resume();
    }
}

// The volume is read before the fade begins, so a caller can hand the result to FadeInBG later to
// get back to the same level.
float AudioManager::FadeOutBG(float seconds) {
    const float from = musicSource.Volume();
    Actions::SceneNodeExt::RunAction(&Node(), Actions::Numberic::Create(seconds, from, 0, SetVolumeStep()));
    return from;
}

void AudioManager::FadeInBG(float seconds, float volume) {
    Actions::SceneNodeExt::RunAction(&Node(),
                                     Actions::Numberic::Create(seconds, musicSource.Volume(), volume, SetVolumeStep()));
}

std::function<void(float)> AudioManager::SetVolumeStep() {
    return Bind(this, [this](float volume) { musicSource.SetVolume(volume); });
}

void AudioManager::ResetMusicVolumn() {
    musicSource.SetVolume(musicSourceVolumn);
}

void AudioManager::PlayUIClick() {
    if (!soundEnabled) return;
    // A click cuts the one before short.
    Guarded(uiClick, [this] { uiSource.Play(uiClick); });
}

void AudioManager::PlaySoundOneShot(const SoundClip& clip) {
    if (soundEnabled) audioSources.Play(clip);
}

void AudioManager::PlayClearBlock() {
    // The stored switch, not `soundEnabled`: the line-clear sound follows the saved setting only.
    if (SavedGameData::SoundOn() && !tempSoundOff) audioSourcesClearBlock.Play(clipClearBlock);
}

// Maps the count to an index one lower: with three clips, 1 plays the first and 3 the last, while
// 0 and 4 play nothing.
void AudioManager::PlayExtrAward(int extra) {
    if (extra >= 1 && extra <= static_cast<int>(clipExtraAwards.size())) {
        PlaySoundOneShot(clipExtraAwards[static_cast<std::size_t>(extra - 1)]);
    }
}

void AudioManager::VibrateShort() {
    if (SavedGameData::Vibrate()) Device::Vibrate(SHORT_VIBRATION_MS);
}

void AudioManager::VibrateNormal() {
    if (SavedGameData::Vibrate()) Device::Vibrate(NORMAL_VIBRATION_MS);
}

// With three players the turns run 0, 1, 2, 0, so up to three sounds overlap before a player is
// used again. The turn moves on even if the clip is empty or fails.
void AudioManager::Pool::Play(const SoundClip& clip) {
    Audio::Player& player = players[next];
    next = (next + 1) % players.size();
    Guarded(clip, [&] { player.PlayOneShot(clip); });
}
