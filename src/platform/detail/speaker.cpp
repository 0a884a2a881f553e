#include "platform/detail/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr int SAMPLES_PER_SECOND = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

/// The sound library would print a line of its own to the terminal for each step of a failed open, eight of them on a
/// machine without a sound card, ahead of the one line in which the game says that it plays without sound. They go
/// to the debug log instead.
void LogAlsaError(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Debug("ALSA {}:{} ({}) {}{}{}", file, line, function, text, error != 0 ? ": " : "",
               error != 0 ? snd_strerror(error) : "");
}

}  // namespace

Speaker::Speaker() {
    snd_lib_error_set_handler(LogAlsaError);
    // No format changes are allowed: the device's own rate would have every clip resampled while the game waits.
    isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(SAMPLES_PER_SECOND, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (isOpen) {
        Mix_AllocateChannels(CHANNEL_COUNT);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

Speaker::~Speaker() {
    for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
    if (isOpen) Mix_CloseAudio();
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Speaker::Start(const std::string& file, bool looping, float volume) {
    const int channel = static_cast<int>(std::ranges::find(taken, false) - taken);
    if (!isOpen || channel == CHANNEL_COUNT) return NO_CHANNEL;
    Mix_Chunk*& chunk = chunks[file];
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    SetVolume(channel, volume);
    if (!chunk || Mix_PlayChannel(channel, chunk, looping ? -1 : 0) != channel) return NO_CHANNEL;
    taken[channel] = true;
    return channel;
}

void Speaker::Stop(int channel) {
    if (channel == NO_CHANNEL) return;
    Mix_HaltChannel(channel);
    taken[channel] = false;
}

void Speaker::SetPaused(int channel, bool paused) {
    if (channel != NO_CHANNEL) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Speaker::SetVolume(int channel, float volume) {
    if (channel != NO_CHANNEL) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

bool Speaker::IsBusy(int channel) const {
    return channel != NO_CHANNEL && Mix_Playing(channel);
}

double WavSeconds(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
        throw FileError(fmt::format("Cannot load the sound {}: {}", file, SDL_GetError()));
    }
    SDL_FreeWAV(samples);
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<double>(bytes) / bytesPerFrame / format.freq;
}
