#pragma once

#include <string>

/// How often ads come between games: every game entered, of either kind, is counted for good, and from the third on
/// an interstitial plays before the game's scene loads, unless the temporary ad-free period applies.
namespace Road {

inline constexpr const char* GAME_COUNT_KEY = "game_count";
/// The games on a device that never come after an ad.
inline constexpr int FREE_GAME_COUNT = 2;

/// Counts the game and changes to `scene`, after an interstitial when one is due.
void PaceGame(const std::string& scene);

}  // namespace Road
