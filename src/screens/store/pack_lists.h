#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/config_packs.h"

/// The order of the pack store's tabs and tiles, the new-packs list, and how a tile shows a pack's progress.

namespace PackLists {

/// Every store tab that some pack carries: the known continents and themes first, in their fixed order, then the
/// others in the order in which the table lists their first packs.
std::vector<std::string> StoreTabs(std::span<const ConfigPacksPtr> packs);

/// The packs of one tab: two for sale, then two free, in turn; each group by numeric pack id, highest first.
std::vector<ConfigPacksPtr> TabPacks(std::span<const ConfigPacksPtr> packs, std::string_view tab);

/// The packs flagged new, highest numeric id first.
std::vector<ConfigPacksPtr> NewPacks(std::span<const ConfigPacksPtr> packs);

enum class TileLook { Pay, Free, InProgress };
struct TileState {
    TileLook look;
    std::string text;  ///< The price, or "{done}/{count}"; empty for a free pack, which shows its own label.
};
/// `progress`: -2 never started, -1 done, else the pictures done.
TileState TileFor(const ConfigPacks& pack, int progress);

/// Pack ids are decimal numbers; one that is not sorts as 0.
long long NumericId(const std::string& packId);

}  // namespace PackLists
