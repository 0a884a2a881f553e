/*
 * Chooses the map's places in passes of falling priority, which all add to one `picked` list
 * through CheckPlaceDistance. Recent packs come first, then passes over the shuffled table, then
 * fill passes with a shrinking ellipse; reaching the maximum ends the picking early. An early
 * place keeps its spot, and later ones must fit around it.
 */
#include "screens/world/place_picking.h"

#include <algorithm>

namespace PlacePicking {
namespace {

constexpr int PROGRESS_DONE = -1;
constexpr int PROGRESS_UNTOUCHED = -2;

bool Full(const Picked& picked) {
    return static_cast<int>(picked.size()) >= MAX_RECOMMEND_PLACE;
}

/// One pass over the shuffled table: each place that `wanted` accepts is tried, until the map is full or `enough`
/// says so after an add.
void Pass(Picked& picked, std::span<const ConfigPacksPtr> shuffled, float a, float b,
          const std::function<bool(const ConfigPacks&)>& wanted, const std::function<bool(int adds)>& enough) {
    int adds = 0;
    for (const ConfigPacksPtr& place : shuffled) {
        if (Full(picked)) return;
        // `wanted` has to come before the distance check, since that check already adds the place.
        if (!place || !place->IsWorldPlace() || !wanted(*place)) continue;
        if (!CheckPlaceDistance(picked, place, a, b)) continue;
        ++adds;
        if (Full(picked) || enough(adds)) return;
    }
}

}  // namespace

bool CheckPlaceDistance(Picked& picked, const ConfigPacksPtr& place, float a, float b) {
    for (const ConfigPacksPtr& other : picked) {
        if (other->packId == place->packId) return false;
        const int dx = other->x - place->x;
        const int dy = other->y - place->y;
        // With a = 440 and b = 380, a place 300 across and 200 up gives 0.62 + 0.21 = 0.83 and is
        // refused; 380 across alone gives exactly 1 and passes.
        const float distance = static_cast<float>(dx * dx) / (b * b) + static_cast<float>(dy * dy) / (a * a);
        if (distance < 1) return false;
    }
    picked.push_back(place);
    return true;
}

Picked PickRecommendPlaces(std::span<const ConfigPacksPtr> recent, std::span<const ConfigPacksPtr> shuffled,
                           const PackProgress& progress) {
    Picked picked;
    int untouchedPaidFromRecent = 0;
    const auto never = [](int) { return false; };

    for (const ConfigPacksPtr& place : recent) {
        if (!place || !place->IsWorldPlace()) continue;
        const int done = progress(place->packId);
        if (done == PROGRESS_DONE) continue;
        if (!CheckPlaceDistance(picked, place, SPACING_A, SPACING_B)) continue;
        if (done == PROGRESS_UNTOUCHED && place->NeedPay()) ++untouchedPaidFromRecent;
        if (Full(picked)) return picked;
    }

    Pass(
        picked, shuffled, SPACING_A, SPACING_B, [&](const ConfigPacks& p) { return progress(p.packId) >= 0; }, never);
    Pass(
        picked, shuffled, SPACING_A, SPACING_B,
        [&](const ConfigPacks& p) { return progress(p.packId) == PROGRESS_UNTOUCHED && !p.NeedPay(); }, never);
    // The budget is 0 or less, and Pass tests it only after an add, so 1 >= 0 ends the pass with
    // one coin pack, however many the recent packs brought in.
    const int payBudget = MAX_RECOMMEND_PAY_PLACE - untouchedPaidFromRecent;
    Pass(
        picked, shuffled, SPACING_A, SPACING_B,
        [&](const ConfigPacks& p) { return progress(p.packId) == PROGRESS_UNTOUCHED && p.NeedPay(); },
        [&](int adds) { return adds >= payBudget; });

    float a = SPACING_A;
    float b = SPACING_B;
    // At most two rounds run, with `a` at 440 and 264; the next value, 158.4, is under the floor.
    // They take any world place, so finished packs and further coin packs can enter here.
    while (a > FILL_FLOOR_A && !Full(picked)) {
        Pass(
            picked, shuffled, a, b, [](const ConfigPacks&) { return true; }, never);
        a *= FILL_SHRINK;
        b *= FILL_SHRINK;
    }
    return picked;
}

Picked RecentToFront(Picked picked, const std::string& newestRecentId) {
    const auto newest = std::find_if(picked.begin(), picked.end(),
                                     [&](const ConfigPacksPtr& p) { return p->packId == newestRecentId; });
    // Only the newest moves and the rest keep their order: A, B, C with C newest becomes C, A, B.
    if (newest != picked.end()) std::rotate(picked.begin(), newest, newest + 1);
    return picked;
}

}  // namespace PlacePicking
