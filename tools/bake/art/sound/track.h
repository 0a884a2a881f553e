#pragma once

#include <string>
#include <vector>

constexpr int sampleRate = 44100;

/// One of the sine waves that a struck thing rings with.
struct Partial {
    double ratio;  // To the note's frequency.
    double level;
    double decaySeconds;
};

struct Instrument {
    std::vector<Partial> partials;
    double attackSeconds = 0.002;
};

struct Note {
    double seconds;
    double pitch;  // In semitones; middle C is 60.
    double level = 1;
    double pan = 0;    // From -1 (left) to 1 (right).
    double glide = 0;  // Semitones a second.
};

/// A sound in the making: notes are added, then a room, and then it is finished as a clip or as a loop.
class Track {
public:
    explicit Track(int channelCount) : channels(channelCount) {}

    void Play(const Instrument& instrument, const Note& note);
    /// Adds reverberation at the level `wet`.
    void AddRoom(double wet);

    /// Scales to a peak, cuts off what can no longer be heard, and fades to silence.
    void FinishClip(double peak);
    /// Lays what rings on past the end over the beginning, so that the loop has no seam, and scales to a peak.
    void FinishLoop(double seconds, double peak);

    /// A 16-bit WAV file.
    std::string ToWav() const;

    std::vector<std::vector<float>> channels;

private:
    void Lengthen(size_t frames);
    void ScaleTo(double peak);
};
