/*
 * Defines the one shared hand-over record, held per run.
 */
#include "jigsaw/puzzle_hand_over.h"

PerRun<PuzzleHandOver> PuzzleHandOver::Current;
