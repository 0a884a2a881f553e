#pragma once

#include <functional>

#include "app/game.h"

/// Plays `game` in its window, frame by frame at the pace that `FramePace` sets, until the player closes the window;
/// everything is saved before it returns. `beforeFrame`, when given, runs before each frame with the frame's number.
void PlayInWindow(Game& game, const std::function<void(int frame)>& beforeFrame = {});
