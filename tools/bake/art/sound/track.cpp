/*
 * Synthesizes sound by adding decaying sine waves into one float buffer per channel, then encodes
 * the buffers as WAV bytes. Play adds notes and grows the buffers as needed, AddRoom mixes in
 * echoes, and FinishClip or FinishLoop settles length and loudness before ToWav. The channels are
 * kept equally long, which lets the code take the frame count from the first.
 */
#include "sound/track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>

namespace {

constexpr double decaysToSilence = 8;  // Down by 70 dB.
constexpr double highestHertz = 12000;
constexpr double roomSeconds = 3;
constexpr float audibleLevel = 0.002f;
constexpr double fadeSeconds = 0.02;

size_t Frames(double seconds) {
    return std::lround(seconds * sampleRate);
}

// Pitch 69 is 440 Hz and 12 semitones double the frequency, so 81 gives 880 Hz.
double Hertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// Schroeder's reverberator: echoes that grow duller as they go round, smeared by all-pass filters.
std::vector<float> Reverberation(const std::vector<float>& dry, size_t extraDelay) {
    constexpr float feedback = 0.8f, damping = 0.4f, smear = 0.5f;
    std::vector<float> wet(dry.size());
    // Six echo loops run side by side on the dry sound. Their lengths differ so that the repeats
    // seldom coincide.
    for (const size_t delay : {1237, 1381, 1523, 1667, 1811, 1949}) {
        std::vector<float> line(delay + extraDelay);
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring buffer: this slot holds what was stored one full delay ago, and
            // it is overwritten below through the same reference.
            float& echo = line[i % line.size()];
            wet[i] += echo / 6;
            dulled = echo * (1 - damping) + dulled * damping;
            // The feedback must stay below 1, or the echoes would grow instead of dying away.
            echo = dry[i] + dulled * feedback;
        }
    }
    // These filters run one after another on the summed echoes, spreading them in time while
    // leaving the strength of each frequency alone.
    for (const size_t delay : {557, 337, 211}) {
        std::vector<float> line(delay + extraDelay);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& echo = line[i % line.size()];
            const float entering = wet[i] + echo * smear;
            wet[i] = echo - entering * smear;
            echo = entering;
        }
    }
    return wet;
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    // The lowest byte goes first. A negative sample arrives wrapped to 32 bits, so its low two
    // bytes are already its 16-bit two's complement form: -1 gives FF FF.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

void Track::Play(const Instrument& instrument, const Note& note) {
    const size_t start = Frames(note.seconds), attack = Frames(instrument.attackSeconds);
    const double glide = std::exp2(note.glide / 12 / sampleRate);
    for (const Partial& partial : instrument.partials) {
        const double hertz = Hertz(note.pitch) * partial.ratio;
        // The limit lies below half the sample rate, above which a sine would fold back as a false
        // lower tone.
        if (hertz > highestHertz) continue;
        const size_t frames = attack + Frames(partial.decaySeconds * decaysToSilence);
        Lengthen(start + frames);

        const double decay = std::exp(-1.0 / (partial.decaySeconds * sampleRate));
        double step = 2 * std::numbers::pi * hertz / sampleRate;
        // The wave starts on the real axis, so its imaginary part is a sine that begins at zero.
        // Each multiplication by turn advances the phase by step and applies one frame of decay.
        std::complex<double> wave = note.level * partial.level, turn = std::polar(decay, step);
        for (size_t i = 0; i < frames; ++i, wave *= turn) {
            // Rises smoothly from 0 to 1 to avoid a click at the start; with no attack frames the
            // division is never reached.
            const double swell = i < attack ? (1 - std::cos(std::numbers::pi * i / attack)) / 2 : 1;
            // On a mono track front and back are the same channel, so the pan cancels out and the
            // wave is added at twice its level.
            channels.front()[start + i] += wave.imag() * swell * (1 - note.pan);
            channels.back()[start + i] += wave.imag() * swell * (1 + note.pan);
            if (note.glide != 0) turn = std::polar(decay, step *= glide);
        }
    }
}

void Track::AddRoom(double wet) {
    // Makes space for the echoes to ring out, since Reverberation returns only as many samples as
    // it is given.
    Lengthen(channels[0].size() + Frames(roomSeconds));
    size_t extraDelay = 0;
    for (auto& samples : channels) {
        const std::vector<float> room = Reverberation(samples, extraDelay);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet * room[i];
        extraDelay += 23;  // Each ear hears other echoes.
    }
}

void Track::FinishClip(double peak) {
    // Scaling comes first because audibleLevel is an absolute threshold. The loudest sample then
    // equals the peak, which must lie above that threshold for the trimming to stop there.
    ScaleTo(peak);
    size_t frames = channels[0].size();
    while (std::ranges::all_of(channels, [&](auto& samples) { return std::abs(samples[frames - 1]) < audibleLevel; })) {
        --frames;
    }
    const size_t fade = Frames(fadeSeconds);
    for (auto& samples : channels) {
        samples.resize(frames + fade);
        // Counts back from the end: the last sample is multiplied by 0, and earlier ones by
        // steadily more.
        for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= float(i) / fade;
    }
}

void Track::FinishLoop(double seconds, double peak) {
    const size_t frames = Frames(seconds);
    for (auto& samples : channels) {
        // The modulo also wraps a tail that is longer than the whole loop.
        for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
        samples.resize(frames);
    }
    // Scaled last, because the overlaid tail can raise the loudest sample.
    ScaleTo(peak);
}

std::string Track::ToWav() const {
    constexpr int sampleBytes = 2, formatBytes = 16, linearPcm = 1, headerBytesAfterSize = 36;
    const uint32_t frameBytes = channels.size() * sampleBytes, dataBytes = channels[0].size() * frameBytes;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, headerBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatBytes, 4);
    AppendLittleEndian(bytes, linearPcm, 2);
    AppendLittleEndian(bytes, channels.size(), 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * sampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // Interleaves the channels frame by frame. Samples must lie within -1 and 1 to fit 16 bits,
    // which the peak given to the finishing step ensures.
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const auto& samples : channels)
            AppendLittleEndian(bytes, std::lround(samples[i] * INT16_MAX), sampleBytes);
    }
    return bytes;
}

// Only ever grows a channel; the new samples are silent.
void Track::Lengthen(size_t frames) {
    for (auto& samples : channels) samples.resize(std::max(samples.size(), frames));
}

// Uses one factor for all channels, which keeps the stereo balance. The track needs a sample other
// than zero, as the loudest one is the divisor.
void Track::ScaleTo(double peak) {
    float loudest = 0;
    for (const auto& samples : channels) {
        for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    }
    for (auto& samples : channels) {
        for (float& sample : samples) sample *= peak / loudest;
    }
}
