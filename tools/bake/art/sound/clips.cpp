/*
 * Builds the short sound effects from notes and writes them, along with the music, as WAV files.
 * Run spaces pitches evenly in time, Clip plays a list of voices on one mono track and finishes
 * it, and Fanfare uses both for the festive pieces. Clips collects the results in a map whose keys
 * become the file names in BakeSounds.
 */
#include "sound/clips.h"

#include "file_io.h"
#include "sound/instruments.h"
#include "sound/music.h"

namespace {

// Peaks leave room for the music and for another effect on top.
constexpr double quiet = 0.22, plain = 0.32, festive = 0.42;
// Passed to AddRoom as the strength of the reverberation that is mixed in beside the unchanged
// sound.
constexpr double dry = 0.04, roomy = 0.3;

constexpr Pitch pentatonic[] = {C5, D5, E5, G5, A5, C6, D6, E6, G6};
constexpr int awardCount = 5;

struct Voice {
    const Instrument& instrument;
    std::vector<Note> notes;
};

/// Notes at even steps of time.
std::vector<Note> Run(double start, double step, const std::vector<Pitch>& pitches, double level = 1) {
    std::vector<Note> notes;
    notes.reserve(pitches.size());
    // The size is read before the push, so the first note falls exactly on start: Run(0, 0.075,
    // {G6, C7}) plays at 0 and 0.075 seconds.
    for (const Pitch pitch : pitches) notes.push_back({start + step * notes.size(), double(pitch), level});
    return notes;
}

// The room comes before the finish, so that the peak is measured with the echoes included and
// their tail is trimmed and faded too.
Track Clip(double peak, double room, const std::vector<Voice>& voices) {
    Track track(1);
    for (const Voice& voice : voices) {
        for (const Note& note : voice.notes) track.Play(voice.instrument, note);
    }
    track.AddRoom(room);
    track.FinishClip(peak);
    return track;
}

/// A run up to a ringing chord of C.
Track Fanfare(double step, const std::vector<Pitch>& run) {
    // One step after the last note of the run: five pitches at 0.11 put the chord at 0.55 seconds.
    const double top = step * run.size();
    return Clip(festive, roomy,
                {{marimba, Run(0, step, run)},
                 {harp, Run(top, 0.018, {C4, G4, E5}, 0.5)},
                 {kalimba, {{top, C6}}},
                 {chime, Run(top + 0.14, 0.09, {E6, G6, C7}, 0.25)}});
}

}  // namespace

std::map<std::string, Track> Clips() {
    std::map<std::string, Track> clips{
        {"click", Clip(quiet, dry, {{droplet, {{.seconds = 0, .pitch = E5, .glide = 70}}}})},
        {"coin", Clip(plain, roomy, {{chime, Run(0, 0.075, {G6, C7})}})},
        {"join", Clip(festive, dry, {{woodBlock, {{0, C6, 0.5}, {0.028, G5}, {0.028, C4, 0.6}}}})},
        {"success", Fanfare(0.11, {G4, C5, D5, E5, G5})},
        {"level-up", Fanfare(0.085, {C4, E4, G4, C5, G4, C5, E5, G5})},
        {"shape-put", Clip(festive, dry, {{woodBlock, {{0, C5}}}, {droplet, {{0, G3, 0.9}}}})},
        {"shape-cancel", Clip(quiet, dry, {{droplet, {{0, A4}, {0.08, E4, 0.8}}}})},
        {"clear", Clip(plain, roomy, {{droplet, {{0, C4}}}, {chime, Run(0, 0.038, {C5, G5, C6, E6, G6}, 0.6)}})},
        {"game-over",
         Clip(plain, roomy, {{marimba, Run(0, 0.2, {E5, D5, C5})}, {harp, Run(0.6, 0.02, {A3, E4, A4}, 0.5)}})},
        {"rank", Clip(plain, roomy, {{marimba, Run(0, 0.13, {G4, C5})}, {harp, Run(0.26, 0.02, {C4, G4, E5}, 0.5)}})},
        {"rank-best", Fanfare(0.1, {G4, G4, C5, E5, G5, E5, G5})},
        {"item-drop", Clip(plain, dry, {{droplet, {{0, C6}, {0.11, G5, 0.6}, {0.18, G5, 0.3}}}})},
        {"magnet",
         Clip(plain, roomy,
              {{marimba, {{.seconds = 0, .pitch = C4, .glide = 30}, {.seconds = 0.1, .pitch = G4, .glide = 30}}},
               {chime, Run(0.36, 0.06, {C6, G6}, 0.6)}})},
    };
    for (size_t i = 0; i < std::size(pentatonic); ++i) {
        const std::vector<Note> note{{0, double(pentatonic[i])}};
        clips.emplace("stamp-" + std::to_string(i + 1), Clip(plain, roomy, {{marimba, note}}));
    }
    for (int level = 1; level <= awardCount; ++level) {
        // The run starts at E5 and gains a note per level: level 1 takes E5, G5 and A5, while
        // level 5 takes seven notes and ends exactly at the end of the array. A higher awardCount
        // therefore needs a longer scale.
        const std::vector<Pitch> run(pentatonic + 2, pentatonic + 4 + level);
        clips.emplace("award-" + std::to_string(level),
                      Clip(plain, roomy, {{chime, Run(0, 0.07, run)}, {marimba, Run(0, 0.07, {C4, G4}, 0.7)}}));
    }
    return clips;
}

void BakeSounds(const std::filesystem::path& package) {
    for (const auto& [name, clip] : Clips()) WriteFile(package / "sounds" / (name + ".wav"), clip.ToWav());
    WriteFile(package / "sounds/music.wav", Music().ToWav());
}
