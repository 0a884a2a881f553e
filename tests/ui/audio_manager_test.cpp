/*
 * Plays music and effects through an `AudioManager` built from a scene node and checks the result
 * by the clip paths that `Audio` reports. `Start` builds the node, and the tests then work its
 * switches, pauses and fades. The stored music and sound settings are written before `Start`, so
 * that the manager finds them when it is built.
 */
#include "core/audio_manager.h"

#include <gtest/gtest.h>

#include "core/saved_game_data.h"
#include "platform/audio.h"
#include "ui_fixture.h"

namespace {

class AudioManagerTest : public UiTest {
protected:
    AudioManager& Start() {
        Build(R"(
- name: audio
  AudioManager:
    clipBGM: sounds/music.wav
    uiClick: sounds/click.wav
    coinAward: sounds/coin.wav
    clipExtraAwards: [sounds/award-1.wav, sounds/award-2.wav]
    clipShapePut: sounds/shape-put.wav
    clipShapeCancelPut: sounds/shape-cancel.wav
    clipClearBlock: sounds/clear.wav
    clipGameOver: sounds/game-over.wav
    clipRankBest: sounds/rank-best.wav
    clipRank: sounds/rank.wav
    clipItemDrop: sounds/item-drop.wav
    clipItemMagnet: sounds/magnet.wav
)");
        return *AudioManager::Instance;
    }

    // The music counts as playing when its clip is in the list, whatever else sounds at the time.
    static bool MusicPlaying() {
        const auto playing = Audio::Playing();
        return std::find(playing.begin(), playing.end(), "sounds/music.wav") != playing.end();
    }
};

TEST_F(AudioManagerTest, MusicStoredOffStartsSilentAndAnAdPauseYieldsToTheSwitch) {
    SavedGameData::SetMusicOn(false);
    AudioManager& audio = Start();
    EXPECT_FALSE(MusicPlaying());
    audio.SetMusicEnabled(true);
    EXPECT_TRUE(MusicPlaying());

    audio.SetTempMusicOff(true);
    EXPECT_FALSE(MusicPlaying());
    audio.SetMusicEnabled(false);
    audio.SetTempMusicOff(false);  // The switch is off: the ad's end leaves the music paused.
    EXPECT_FALSE(MusicPlaying());
    audio.SetTempMusicOff(true);
    audio.SetMusicEnabled(true);  // Switching music on during an ad resumes it.
    EXPECT_TRUE(MusicPlaying());
}

TEST_F(AudioManagerTest, EffectsFollowTheSwitchButTheLineClearFollowsTheStoredOne) {
    SavedGameData::SetSoundOn(true);
    AudioManager& audio = Start();
    // The list of played clips may already hold entries, so the comparison below starts after
    // those.
    const std::size_t before = Audio::Played().size();
    // Only the manager's own switch goes off, while the stored setting stays on. That is why the
    // line clear is heard and the coin and the click are not.
    audio.soundEnabled = false;
    audio.PlaySoundOneShot(audio.coinAward);
    audio.PlayUIClick();
    audio.PlayClearBlock();
    audio.soundEnabled = true;
    // Awards count from 1: with two clips, 0 and 3 are out of range and play nothing, and 1 plays
    // `award-1.wav`.
    audio.PlayExtrAward(0);
    audio.PlayExtrAward(3);
    audio.PlayExtrAward(1);
    audio.PlayShapePut();
    const std::vector<std::string> played(Audio::Played().begin() + static_cast<long>(before), Audio::Played().end());
    EXPECT_EQ(played, (std::vector<std::string>{"sounds/clear.wav", "sounds/award-1.wav", "sounds/shape-put.wav"}));
}

TEST_F(AudioManagerTest, AnUnattendedRunKeepsTheLatestClipsAndNoMore) {
    SavedGameData::SetSoundOn(true);
    AudioManager& audio = Start();
    // Three times the kept number, plus the coin, must overflow the list.
    for (std::size_t i = 0; i < 3 * Audio::PLAYED_KEPT; ++i) audio.PlayUIClick();
    audio.PlaySoundOneShot(audio.coinAward);
    const std::vector<std::string>& played = Audio::Played();
    EXPECT_GE(played.size(), Audio::PLAYED_KEPT);
    // The upper bound leaves room for a list that is trimmed in batches and not at each clip.
    EXPECT_LE(played.size(), 2 * Audio::PLAYED_KEPT);
    EXPECT_EQ(played.back(), "sounds/coin.wav");
    EXPECT_EQ(played[played.size() - 2], "sounds/click.wav");
}

TEST_F(AudioManagerTest, AFadeEndsAtItsTargetAndReturnsWhereItStarted) {
    AudioManager& audio = Start();
    audio.FadeInBG(0.1f, 0.8f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.8f);
    // The fade-out returns the volume it started from, here the 0.8 that the fade-in reached, so a
    // caller can fade back to it.
    EXPECT_FLOAT_EQ(audio.FadeOutBG(1), 0.8f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
    audio.ResetMusicVolumn();
    // The reset goes to full volume, not back to the 0.8 from before the fade.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1);
}

}  // namespace
