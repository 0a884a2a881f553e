// A seeded player for crash runs: a jigsaw and the block game, turn about, with the pauses that save them.
#pragma once

#include <random>

#include "driver.h"
#include "jigsaw_start.h"

/// The one jigsaw that every crash run plays, so that a later start can resume its board.
JigsawPuzzle CrashPuzzle();

class CrashPlayer {
public:
    CrashPlayer(Driver& driver, unsigned seed) : driver(driver), random(seed) {}

    /// Plays one jigsaw round and one block round; each round ends with the app paused and back.
    void PlayRound();

    /// The most that `PlayRound` does in either game.
    static constexpr int MOVES_PER_GAME = 6;

private:
    void PlayJigsaw(int moves);
    void PlayBlocks(int moves);
    void PauseAndReturn();
    void Drag(Vec2 from, Vec2 to, int steps);
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    Driver& driver;
    std::mt19937 random;
};
