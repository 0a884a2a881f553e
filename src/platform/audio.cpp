/*
 * Plays clips as voices in one shared mixer, each with a countdown of its own, whether or not a
 * device is open. A Player starts voices through Mixer::Start and finds them again by the address
 * of its State. Later changes go through ChangeEach and StopIf, which also pass them to the
 * speaker. Poll takes the elapsed time off the voices that sound and drops those that are over.
 * StartAudio creates the mixer, which has to exist before a player is used.
 */
#include "platform/audio.h"

#include <algorithm>
#include <limits>

#include "platform/detail/environment.h"
#include "platform/detail/speaker.h"
#include "platform/files.h"

namespace Audio {
namespace {

/// One clip being played. Its time runs on the game's clock, so that it behaves alike with and without a device.
struct Voice {
    // Only compared, never dereferenced.
    const void* player = nullptr;
    bool isOneShot = false;
    std::string clip;
    double secondsLeft = 0;
    float volume = 1;
    bool paused = false;
    // Stays like this in an unattended run, where no speaker is opened.
    int channel = Speaker::NO_CHANNEL;
};

class Mixer : public SoleService<Mixer> {
public:
    double Seconds(std::string_view clip) {
        auto known = lengths.find(clip);
        // The file is measured on the first request only. If that throws, nothing has been stored,
        // and the next request tries again.
        if (known == lengths.end()) known = lengths.emplace(clip, WavSeconds(FileOf(clip))).first;
        return known->second;
    }

    void Start(Voice voice, Player::Repeat repeat) {
        const bool looping = repeat == Player::Repeat::Loop;
        // Asked for even when the clip loops, so that a missing file throws here, before any voice
        // or record of it exists.
        voice.secondsLeft = Seconds(voice.clip);
        if (looping) voice.secondsLeft = std::numeric_limits<double>::infinity();
        if (Environment::Get().unattended) {
            // A long unattended run, such as the random player's, keeps only the latest.
            if (played.size() >= 2 * PLAYED_KEPT) played.erase(played.begin(), played.begin() + PLAYED_KEPT);
            // At 2000 names the oldest 1000 have just been dropped, so this one makes 1001.
            played.push_back(voice.clip);
        } else {
            if (!speaker) speaker.emplace();
            voice.channel = speaker->Start(FileOf(voice.clip), looping, Loudness(voice));
        }
        // The speaker was told the loudness but not about pausing, so a voice started in the
        // background is paused here.
        Apply(voices.emplace_back(std::move(voice)));
    }

    template <class Matches>
    void StopIf(Matches matches) {
        std::erase_if(voices, [&](const Voice& voice) {
            if (!matches(voice)) return false;
            // The channel is silenced before its number is lost with the voice.
            if (speaker) speaker->Stop(voice.channel);
            return true;
        });
    }

    /// Runs `change` on every voice and lets the device follow.
    template <class Change>
    void ChangeEach(Change change) {
        for (Voice& voice : voices) {
            change(voice);
            Apply(voice);
        }
    }

    void SetMuted(bool value) {
        muted = value;
        for (const Voice& voice : voices) Apply(voice);
    }

    void SetPaused(bool paused) override {
        // Kept apart from each voice's own pause, so that on return to the foreground a clip its
        // player had paused stays paused.
        inBackground = paused;
        for (const Voice& voice : voices) Apply(voice);
    }

    void Poll(double seconds) override {
        for (Voice& voice : voices) {
            // A paused voice keeps its remaining time, and taking seconds off a loop's infinity
            // leaves it infinite.
            if (Sounds(voice)) voice.secondsLeft -= seconds;
        }
        StopIf([this](const Voice& voice) {
            // Both must hold: a clip whose countdown has run out is kept while the device is still
            // playing its last samples, so the end is not cut off.
            return voice.secondsLeft <= 0 && !(speaker && speaker->IsBusy(voice.channel));
        });
    }

    bool Sounds(const Voice& voice) const { return !voice.paused && !inBackground; }

    std::vector<Voice> voices;
    std::vector<std::string> played;

private:
    static std::string FileOf(std::string_view clip) { return Files::Join(Files::PackageDir(), clip); }

    // Muting acts on the output alone, so each voice's volume is there again afterwards.
    float Loudness(const Voice& voice) const { return muted ? 0 : voice.volume; }

    void Apply(const Voice& voice) {
        if (!speaker) return;
        speaker->SetVolume(voice.channel, Loudness(voice));
        speaker->SetPaused(voice.channel, !Sounds(voice));
    }

    std::optional<Speaker> speaker;  // Opened for the first sound.
    std::map<std::string, double, std::less<>> lengths;
    bool muted = false;
    bool inBackground = false;
};

}  // namespace

/// Its address tells the player's voices from the others.
struct Player::State {
    ~State() {
        // Find is used because a player may be destroyed when there is no mixer. One-shots are
        // stopped here too, unlike in Stop.
        if (Mixer* mixer = Mixer::Find()) mixer->StopIf([this](const Voice& voice) { return voice.player == this; });
    }

    bool IsOwnClip(const Voice& voice) const { return voice.player == this && !voice.isOneShot; }

    void SetPaused(bool paused) const {
        Mixer::Get().ChangeEach([&](Voice& voice) {
            if (IsOwnClip(voice)) voice.paused = paused;
        });
    }

    float volume = 1;
};

Player::Player() : state(std::make_unique<State>()) {}
Player::~Player() = default;
// Moving passes on the State itself, so its address stays the same and the voices follow the new
// player. The player moved from has no State and may only be assigned to or destroyed.
Player::Player(Player&&) noexcept = default;
Player& Player::operator=(Player&&) noexcept = default;

void Player::Play(std::string_view clip, Repeat repeat) {
    Stop();
    // The voice takes a copy of the volume, which SetVolume later has to update.
    Mixer::Get().Start({.player = state.get(), .clip = std::string(clip), .volume = state->volume}, repeat);
}

void Player::PlayOneShot(std::string_view clip) {
    Mixer::Get().Start({.player = state.get(), .isOneShot = true, .clip = std::string(clip), .volume = state->volume},
                       Repeat::Once);
}

void Player::Pause() {
    state->SetPaused(true);
}

void Player::Resume() {
    state->SetPaused(false);
}

void Player::Stop() {
    Mixer::Get().StopIf([this](const Voice& voice) { return state->IsOwnClip(voice); });
}

bool Player::IsPlaying() const {
    // Looks at the player's own pause only, so a clip held by the background still counts as
    // playing here but is missing from Playing.
    return std::ranges::any_of(Mixer::Get().voices,
                               [this](const Voice& voice) { return state->IsOwnClip(voice) && !voice.paused; });
}

float Player::Volume() const {
    return state->volume;
}

void Player::SetVolume(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0.
    state->volume = std::clamp(volume, 0.0f, 1.0f);
    Mixer::Get().ChangeEach([this](Voice& voice) {
        // One-shots are included, unlike in Pause and Stop.
        if (voice.player == state.get()) voice.volume = state->volume;
    });
}

float ClipSeconds(std::string_view clip) {
    return static_cast<float>(Mixer::Get().Seconds(clip));
}

void SetMuted(bool muted) {
    Mixer::Get().SetMuted(muted);
}

const std::vector<std::string>& Played() {
    // A reference to the live list, which changes with the next clip started.
    return Mixer::Get().played;
}

std::vector<std::string> Playing() {
    std::vector<std::string> clips;
    for (const Voice& voice : Mixer::Get().voices) {
        // A muted voice is still listed, since muting does not stop its time.
        if (Mixer::Get().Sounds(voice)) clips.push_back(voice.clip);
    }
    return clips;
}

}  // namespace Audio

std::unique_ptr<Service> StartAudio() {
    return std::make_unique<Audio::Mixer>();
}
