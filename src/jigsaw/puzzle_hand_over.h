#pragma once

#include <string>

#include "engine/per_run.h"
#include "engine/render/sprite.h"

/// What the menus hand to the jigsaw game before its scene loads, and the player's board settings that its panels
/// change. The game reads nothing else of the menus, so this is the one place that meets the shared store of the
/// game's screens.
struct PuzzleHandOver {
    std::string packId = "0";
    std::string photoId = "0";
    std::string shardNumLevelDesc = "4x4";  ///< Such as "6x6".
    int shardShape = 0;                     ///< 0 to 4.
    bool allowRotate = false;
    bool pictureOff = false;
    SpritePtr picture;        ///< The whole picture; none shows a plain one.
    std::string imagePath;    ///< The picture's file, for the continue prompt.
    float boardMaxScale = 2;  ///< The zoom limit.
    bool lockScreen = false;  ///< The board neither pans nor zooms.
    bool offline = false;     ///< Offline play leaves no records for the menus.

    // The player's settings, kept as they change.
    float magnetic = 0.25f;
    float hintLevel = 0.15f;
    float saturation = 1;
    float brightness = 1;
    float contrast = 1;
    int candidateRowCount = 1;
    int candidateShardSizeLevel = 0;
    int themeIdx = 0;
    bool flash = true;
    bool soundOn = true;
    bool musicOn = true;
    bool vibrate = true;

    static PerRun<PuzzleHandOver> Current;
};
