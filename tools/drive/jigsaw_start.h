// Starts a jigsaw puzzle as the menus would, for journeys, the gallery and the benchmarks.
#pragma once

#include <filesystem>
#include <string>

#include "driver.h"
#include "engine/render/sprite.h"

class JigsawGame;

/// A picture of the package's own, or of a file.
SpritePtr LoadPicture(const std::filesystem::path& file);
/// A square picture of `side` pixels with detail everywhere, made in memory.
Bitmap MakePictureBitmap(int side);
SpritePtr MakePicture(int side);

/// The puzzle that the menus would hand over.
struct JigsawPuzzle {
    std::string packId = "0";
    std::string photoId = "0";
    std::string pieces = "4x4";  ///< Such as "6x6".
    int shape = 0;               ///< 0 to 4.
    bool allowRotate = false;
    bool pictureOff = false;
    SpritePtr picture;  ///< None shows a plain one.
    bool lockScreen = false;
    bool offline = false;
};

/// Hands the puzzle over and asks for the jigsaw scene, which loads at the end of the frame.
void HandOverJigsaw(const JigsawPuzzle& puzzle);

/// Hands the puzzle over and loads the jigsaw scene, then steps until its pieces are made.
JigsawGame& StartJigsaw(Driver& driver, const JigsawPuzzle& puzzle);

/// Places every piece of a board without rotation by touch, as a finger would: out of the tray, onto its home, and a
/// tap where it needs one to lock. Throws when a piece will not lock.
void SolveJigsawByTouch(Driver& driver);
