#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "platform/audio.h"

/// A sound by its path in the package, such as "sounds/click.wav".
using SoundClip = std::string;

/// All of the game's sound: the music, the button click, effects and vibration. Nothing here fails to its caller.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema);

    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled) { soundEnabled = enabled; }
    /// The player's choice on a settings screen: heard at once, and kept for the next start.
    static void ChooseSound(bool on);
    static void ChooseMusic(bool on);
    /// Pauses the music for a full-screen ad, or ends that pause.
    void SetTempMusicOff(bool off);

    /// Returns the volume that it starts from. No fade stops an earlier one.
    float FadeOutBG(float seconds);
    void FadeInBG(float seconds, float volume);
    void ResetMusicVolumn();
    float MusicVolume() const { return musicSource.Volume(); }

    void PlayUIClick();
    void PlaySoundOneShot(const SoundClip& clip);

    void PlayClearBlock();
    /// `extra` counts from 1.
    void PlayExtrAward(int extra);
    void PlayGameOver() { PlaySoundOneShot(clipGameOver); }
    void PlayItemDrop() { PlaySoundOneShot(clipItemDrop); }
    void PlayShapePut() { PlaySoundOneShot(clipShapePut); }
    void PlayShapeCancelPut() { PlaySoundOneShot(clipShapeCancelPut); }
    void PlayMagnet() { PlaySoundOneShot(clipItemMagnet); }

    void VibrateShort();
    void VibrateNormal();

    bool soundEnabled = true;

    SoundClip coinAward;
    SoundClip clipRankBest;
    SoundClip clipRank;

private:
    /// Players that take turns.
    class Pool {
    public:
        void Play(const SoundClip& clip);

    private:
        std::array<Audio::Player, 3> players;
        std::size_t next = 0;
    };

    void OnBecomeInstance() override;
    /// A fade's step.
    std::function<void(float)> SetVolumeStep();

    SoundClip clipBGM;
    SoundClip uiClick;
    std::vector<SoundClip> clipExtraAwards;
    SoundClip clipShapePut;
    SoundClip clipShapeCancelPut;
    SoundClip clipClearBlock;
    SoundClip clipGameOver;
    SoundClip clipItemDrop;
    SoundClip clipItemMagnet;

    Audio::Player musicSource;
    Audio::Player uiSource;
    Pool audioSources;
    Pool audioSourcesClearBlock;
    float musicSourceVolumn = 1;
    bool musicEnabled = true;
    bool tempSoundOff = false;
};
