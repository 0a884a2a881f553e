// Starts a jigsaw puzzle as the menus would, for journeys, the gallery and the benchmarks.
#pragma once

#include <filesystem>

#include "driver.h"
#include "jigsaw/puzzle_hand_over.h"

class JigsawGame;

/// A picture of the package's own, or of a file.
SpritePtr LoadPicture(const std::filesystem::path& file);
/// A square picture of `side` pixels with detail everywhere, made in memory.
Bitmap MakePictureBitmap(int side);
SpritePtr MakePicture(int side);

/// Hands the puzzle over and loads the jigsaw scene, then steps until its pieces are made.
JigsawGame& StartJigsaw(Driver& driver, const PuzzleHandOver& puzzle);
