/*
 * Renders the looping background music from a table of bars, each a chord with eight slots of
 * melody. PlayBar turns one bar into bass, pad, harp and kalimba notes at absolute times, and
 * Music calls it for each bar on a single stereo track. The room is added before the loop is
 * closed, so that echoes past the last bar are folded back as well.
 */
#include "sound/music.h"

#include <array>

#include "sound/instruments.h"

namespace {

constexpr double beatSeconds = 60.0 / 80;
constexpr int eighthsPerBar = 8;
constexpr double barSeconds = 4 * beatSeconds;
// Delay of the off-beat eighths, those with an odd index.
constexpr double swingSeconds = 0.035;
constexpr double peak = 0.22;  // Well under the effects.

struct Chord {
    Pitch root;
    std::array<Pitch, 4> voices;
};

// The root goes to the bass; the pad holds the first three voices, and the harp picks from all
// four.
constexpr Chord c{C3, {G3, C4, E4, G4}}, dm{D3, {A3, C4, D4, F4}}, em{E3, {G3, B3, D4, G4}};
constexpr Chord f{F2, {F3, A3, C4, E4}}, g{G2, {G3, B3, D4, G4}}, am{A2, {E3, A3, C4, E4}};

struct Bar {
    Chord chord;
    std::array<int, eighthsPerBar> tune;
};

// Zero can serve as the mark because no Pitch has that value.
constexpr int o = 0;  // No new note.

// The tune, its answer a little higher, and eight thin bars to breathe in before it comes round again.
constexpr Bar bars[] = {
    {c, {E5, o, o, G5, o, o, E5, D5}}, {am, {C5, o, o, o, o, o, A4, C5}},  {f, {E5, o, o, C5, o, o, A4, o}},
    {g, {D5, o, o, o, o, o, o, o}},    {c, {E5, o, o, G5, o, o, A5, G5}},  {am, {E5, o, o, o, C5, o, D5, E5}},
    {g, {D5, o, o, G4, o, o, E5, D5}}, {c, {C5, o, o, o, o, o, o, o}},     {f, {A5, o, o, G5, A5, o, C6, o}},
    {em, {G5, o, o, o, E5, o, o, o}},  {dm, {F5, o, o, E5, D5, o, A5, o}}, {c, {G5, o, o, o, o, o, E5, G5}},
    {f, {A5, o, o, C6, o, o, A5, G5}}, {am, {E5, o, o, o, C5, o, E5, o}},  {dm, {D5, o, o, F5, o, o, E5, C5}},
    {g, {D5, o, o, o, o, o, o, o}},    {am, {o, o, o, o, E5, o, C5, o}},   {em, {B4, o, o, o, o, o, o, o}},
    {f, {o, o, o, o, A4, o, C5, o}},   {c, {G5, o, o, E5, o, o, o, o}},    {dm, {o, o, o, o, F5, o, D5, o}},
    {am, {E5, o, o, C5, o, o, o, o}},  {f, {o, o, A4, o, C5, o, E5, o}},   {g, {D5, o, o, o, o, o, G4, o}},
};

struct Pluck {
    int eighth;
    int voice;
    double level;
};

// Even bars use the first pattern and odd bars the second.
const std::vector<Pluck> plucks[] = {{{1, 0, 0.24}, {2, 1, 0.27}, {3, 2, 0.22}, {4, 3, 0.26}, {6, 1, 0.2}},
                                     {{1, 0, 0.22}, {2, 2, 0.26}, {4, 1, 0.24}, {5, 3, 0.2}, {6, 2, 0.2}}};

void PlayBar(Track& track, size_t index) {
    const auto& [chord, tune] = bars[index];
    // Bar 1, eighth 3 starts at 3 + 1.125 + 0.035 = 4.16 seconds.
    const auto at = [&](int eighth) {
        return index * barSeconds + eighth * beatSeconds / 2 + eighth % 2 * swingSeconds;
    };
    // Spreads voices 0 to 3 over -0.45, -0.15, 0.15 and 0.45. The pad negates this, so a chord
    // note sounds on the opposite side from its harp pluck.
    const auto pan = [](int voice) { return -0.45 + 0.3 * voice; };

    track.Play(bass, {at(0), double(chord.root), 0.42});
    for (int voice = 0; voice < 3; ++voice) track.Play(pad, {at(0), double(chord.voices[voice]), 0.2, -pan(voice)});
    for (const auto& [eighth, voice, level] : plucks[index % std::size(plucks)]) {
        track.Play(harp, {at(eighth), double(chord.voices[voice]), level, pan(voice)});
    }
    for (int eighth = 0; eighth < eighthsPerBar; ++eighth) {
        if (tune[eighth] != o) track.Play(kalimba, {at(eighth), double(tune[eighth]), eighth == 0 ? 0.5 : 0.4, 0.12});
    }
}

}  // namespace

Track Music() {
    Track track(2);
    for (size_t bar = 0; bar < std::size(bars); ++bar) PlayBar(track, bar);
    track.AddRoom(0.55);
    // The length comes from the bar count, 24 bars of 3 seconds, and not from the samples, which
    // ring on longer.
    track.FinishLoop(std::size(bars) * barSeconds, peak);
    return track;
}
