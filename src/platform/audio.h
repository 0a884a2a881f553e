#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Sound. A clip is a WAV file named by its path in the package, such as "sounds/click.wav"; naming one that is missing
/// or damaged throws `FileError`. Without a sound device, and in an unattended run, all of it works but is silent.
/// Main thread only.
namespace Audio {

/// Plays one clip of its own, and any number of one-shots on top of it. Its sounds end with it.
class Player {
public:
    enum class Repeat { Once, Loop };

    Player();
    ~Player();
    Player(Player&&) noexcept;
    Player& operator=(Player&&) noexcept;

    /// From the start, in place of the clip that it was playing.
    void Play(std::string_view clip, Repeat repeat = Repeat::Once);
    void PlayOneShot(std::string_view clip);

    /// These act on the clip of `Play`; `Resume` goes on where it stood.
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

    /// From 0 to 1; a new player has 1.
    float Volume() const;
    void SetVolume(float volume);

private:
    struct State;
    std::unique_ptr<State> state;
};

float ClipSeconds(std::string_view clip);

/// Silences every player, without changing its volume.
void SetMuted(bool muted);

/// The clips started lately, in order: every one of the last `PLAYED_KEPT` at least, and at most twice as many; the
/// oldest go first. Kept in an unattended run only.
inline constexpr std::size_t PLAYED_KEPT = 1000;
const std::vector<std::string>& Played();

/// The clips that sound at this moment: started, and neither paused nor over.
std::vector<std::string> Playing();

}  // namespace Audio
