#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/config_packs.h"

/// Which packs the world map shows as places: the recently played first, then the started, the free and one for
/// coins, spread so that no two crowd each other, and the fill passes after them with a smaller spacing.

namespace PlacePicking {

inline constexpr int MAX_RECOMMEND_PLACE = 12;
/// Lets exactly one coin-priced pack in: its pass stops at the first add.
inline constexpr int MAX_RECOMMEND_PAY_PLACE = 0;
/// The spacing ellipse around each picked place, in map units: vertical and horizontal semi-axes.
inline constexpr float SPACING_A = 440;
inline constexpr float SPACING_B = 380;
/// The fill passes shrink the ellipse by this factor while its vertical semi-axis is above the floor.
inline constexpr float FILL_SHRINK = 0.6f;
inline constexpr float FILL_FLOOR_A = 200;

/// -1 finished, -2 never started, else the pictures done.
using PackProgress = std::function<int(const std::string& packId)>;

/// The picked places in the order they were added.
using Picked = std::vector<ConfigPacksPtr>;

/// Adds `place` when it is not picked yet and lies outside the ellipse of every picked place; a place exactly on an
/// ellipse is accepted.
bool CheckPlaceDistance(Picked& picked, const ConfigPacksPtr& place, float a, float b);

/// `recent` holds the records of the recently played packs, newest first (null for a pack the table lacks);
/// `shuffled` is the pack table in the map's random order.
Picked PickRecommendPlaces(std::span<const ConfigPacksPtr> recent, std::span<const ConfigPacksPtr> shuffled,
                           const PackProgress& progress);

/// The places in the order they were added, with the newest recent pack, when it was picked, moved to the front.
Picked RecentToFront(Picked picked, const std::string& newestRecentId);

}  // namespace PlacePicking
