#pragma once

// The game's small orchestra, and the notes of C major, which everything is played in.

#include "sound/track.h"

// clang-format off
enum Pitch {
    F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96,
};
// clang-format on

inline const Instrument woodBlock{{{1, 1, 0.016}, {1.58, 0.5, 0.009}, {2.57, 0.45, 0.006}, {4.2, 0.25, 0.003}}, 0.0005};
inline const Instrument droplet{{{1, 1, 0.028}, {2, 0.15, 0.012}}};
inline const Instrument marimba{{{1, 1, 0.17}, {4, 0.24, 0.04}, {9.9, 0.05, 0.012}}};
inline const Instrument chime{{{1, 1, 0.2}, {2, 0.2, 0.12}, {2.76, 0.14, 0.06}, {5.4, 0.05, 0.025}}, 0.001};
inline const Instrument kalimba{{{1, 1, 0.62}, {2, 0.13, 0.3}, {3, 0.05, 0.16}, {5.95, 0.04, 0.035}}, 0.004};
inline const Instrument harp{{{1, 1, 0.7}, {2, 0.36, 0.4}, {3, 0.14, 0.22}, {4, 0.06, 0.13}, {5, 0.02, 0.08}}, 0.006};
inline const Instrument bass{{{1, 1, 0.9}, {2, 0.45, 0.6}, {3, 0.16, 0.35}}, 0.015};
/// Its partials come in pairs a hair apart, which beat slowly against each other.
inline const Instrument pad{{{0.9988, 1, 1.1}, {1.0012, 0.6, 1.1}, {1.998, 0.2, 0.9}, {2.003, 0.15, 0.9}}, 1.5};
