/*
 * Orders the store's packs and words their tiles, as plain functions over the pack table that keep
 * no state. The store takes its tabs from StoreTabs and its grid from TabPacks, the new-packs
 * screen uses NewPacks, and PackTile asks TileFor what to show. The pack lists share one order,
 * SortHighestFirst over NumericId.
 */
#include "screens/store/pack_lists.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace PackLists {
namespace {

constexpr std::array<std::string_view, 10> KNOWN_TABS{"Europe",   "America", "Asia",   "Africa", "Oceania",
                                                      "Colorful", "Animal",  "Nature", "Life",   "Building"};

// The sort is stable, so packs with equal ids, such as those that read as 0, keep the order of the
// table.
void SortHighestFirst(std::vector<ConfigPacksPtr>& packs) {
    std::stable_sort(packs.begin(), packs.end(), [](const ConfigPacksPtr& a, const ConfigPacksPtr& b) {
        return NumericId(a->packId) > NumericId(b->packId);
    });
}

}  // namespace

long long NumericId(const std::string& packId) {
    long long id = 0;
    // from_chars leaves id untouched when it finds no number or one too large, so the 0 above is
    // the answer then.
    std::from_chars(packId.data(), packId.data() + packId.size(), id);
    return id;
}

std::vector<std::string> StoreTabs(std::span<const ConfigPacksPtr> packs) {
    const auto carried = [&](std::string_view tab) {
        return std::any_of(packs.begin(), packs.end(), [&](const ConfigPacksPtr& p) { return p->storeTab == tab; });
    };
    std::vector<std::string> tabs;
    for (std::string_view tab : KNOWN_TABS) {
        if (carried(tab)) tabs.emplace_back(tab);
    }
    // Tabs outside the fixed list follow, each once: packs tabbed Zoo, Asia, Europe, Zoo give
    // Europe, Asia, Zoo.
    for (const ConfigPacksPtr& pack : packs) {
        if (std::find(tabs.begin(), tabs.end(), pack->storeTab) == tabs.end()) tabs.push_back(pack->storeTab);
    }
    return tabs;
}

std::vector<ConfigPacksPtr> TabPacks(std::span<const ConfigPacksPtr> packs, std::string_view tab) {
    std::vector<ConfigPacksPtr> paid;
    std::vector<ConfigPacksPtr> free;
    for (const ConfigPacksPtr& pack : packs) {
        if (pack->storeTab == tab) (pack->NeedPay() ? paid : free).push_back(pack);
    }
    SortHighestFirst(paid);
    SortHighestFirst(free);
    std::vector<ConfigPacksPtr> merged;
    std::size_t p = 0;
    std::size_t f = 0;
    // Each pass takes at least one pack, and when one group runs out the other fills the rest:
    // paid 9, 7, 3 and free 8 give 9, 7, 8, 3.
    while (p < paid.size() || f < free.size()) {
        for (int i = 0; i < 2 && p < paid.size(); ++i) merged.push_back(paid[p++]);
        for (int i = 0; i < 2 && f < free.size(); ++i) merged.push_back(free[f++]);
    }
    return merged;
}

std::vector<ConfigPacksPtr> NewPacks(std::span<const ConfigPacksPtr> packs) {
    std::vector<ConfigPacksPtr> result;
    std::copy_if(packs.begin(), packs.end(), std::back_inserter(result),
                 [](const ConfigPacksPtr& p) { return p->newPack == 1; });
    SortHighestFirst(result);
    return result;
}

TileState TileFor(const ConfigPacks& pack, int progress) {
    if (progress == -2) {
        if (pack.NeedPay()) return {TileLook::Pay, std::to_string(pack.coin)};
        return {TileLook::Free, ""};
    }
    // A started pack loses its price or free label even at 0 pictures. With 20 photos, -1 gives
    // "20/20" and 5 gives "5/20".
    const int done = progress == -1 ? pack.photoCount : progress;
    return {TileLook::InProgress, std::to_string(done) + "/" + std::to_string(pack.photoCount)};
}

}  // namespace PackLists
