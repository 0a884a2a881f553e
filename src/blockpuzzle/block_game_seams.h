#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "blockpuzzle/block_game.h"

/// The block game's calls into app services that the rest of the game provides: sound, vibration, the rewarded
/// video, the change of scene and the shape weights. Each is one function here, so that the shared services can take
/// its place without the block game changing.
namespace BlockGameSeams {

/// A one-shot from the package, such as "sounds/clear.wav", unless the player turned sound off.
void PlaySound(std::string_view clip);
enum class Vibration { Short, Normal };
void Vibrate(Vibration vibration);

/// The rewarded video. False when none is ready; otherwise `done` follows on the main thread, with whether it was
/// watched to its end.
bool ShowRewardAd(std::function<void(bool completed)> done);

void ChangeScene(std::string name);

/// Weighted draws and protect settings of the classic 8 x 8 mode, from the package's "data/shape-probability.json".
BlockGame::Dealer ClassicDealer(int spriteCount);

}  // namespace BlockGameSeams
