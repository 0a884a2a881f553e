#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

/// The sound device. Where there is none, every sound gets `NO_CHANNEL`, with which the other methods do nothing.
class Speaker {
public:
    static constexpr int NO_CHANNEL = -1;

    Speaker();
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Plays a WAV file. The channel is the caller's until it calls `Stop`.
    int Start(const std::string& file, bool looping, float volume);
    void Stop(int channel);
    void SetPaused(int channel, bool paused);
    void SetVolume(int channel, float volume);
    bool IsBusy(int channel) const;

private:
    static constexpr int CHANNEL_COUNT = 32;

    bool isOpen = false;
    bool taken[CHANNEL_COUNT] = {};
    std::map<std::string, Mix_Chunk*> chunks;
};

/// The length of a WAV file's sound; needs no device. Throws `FileError`.
double WavSeconds(const std::string& file);
