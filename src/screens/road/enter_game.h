#pragma once

#include <string>

#include "content/config_picture.h"
#include "engine/render/sprite.h"

/// The one road into the jigsaw game: the caller has put the puzzle's source and options into the store; this hands
/// over the board, the pictures and the record, counts the game and changes the scene.
namespace Road {

/// Boards narrower than this are shown whole and locked in place.
inline constexpr int LOCK_BELOW_WIDTH = 7;

void EnterGame(int width, int height, float maxScale, SpritePtr sprite, SpritePtr stamp, const ConfigPicturePtr& cfg,
               std::string imgLocalPath);

}  // namespace Road
