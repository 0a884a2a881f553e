/*
 * Registers packs from one or more tables and serves them by id, as a full list or in a shuffled
 * order. Packs from several loads add up in one map, and each complete load builds the shuffled
 * list again from that whole map. Records are shared and constant, so a holder of an old record
 * keeps it unchanged after a newer one has replaced it.
 */
#include "content/config_packs.h"

#include "core/ordered_map.h"
#include "core/saved_game_data.h"
#include "core/shuffle.h"
#include "core/tab_reader.h"
#include "engine/per_run.h"

namespace {

struct Registry {
    OrderedMap<ConfigPacksPtr> configs;
    std::vector<ConfigPacksPtr> randomSortedConfigs;
    bool loaded = false;
};

PerRun<Registry> registry;

ConfigPacks ReadPack(const TabReader& table, int row) {
    ConfigPacks pack;
    pack.packId = table.ReadString(row, "id");
    pack.name = table.ReadString(row, "name");
    // The columns read with a default may be absent from a table. Without x and y a pack stays at
    // 0, 0, which `IsWorldPlace` takes as no place on the map.
    pack.x = static_cast<int>(table.TryReadLong(row, "x", 0));
    pack.y = static_cast<int>(table.TryReadLong(row, "y", 0));
    pack.coin = table.ReadInt(row, "coin");
    pack.storeTab = table.ReadString(row, "store_tab");
    pack.placeMark = table.ReadString(row, "place_mark");
    pack.placeMarkSize = table.TryReadLong(row, "place_mark_size", 0);
    pack.packConfig = table.ReadString(row, "pack_config");
    pack.photoCount = table.ReadInt(row, "photo_count");
    pack.thumbnail = table.ReadString(row, "thumbnail");
    pack.thumbnailSize = table.ReadLong(row, "thumbnail_size");
    pack.newPack = table.ReadInt(row, "new");
    pack.hd = static_cast<int>(table.TryReadLong(row, "hd", 0));
    for (const LanguageInfo& info : LANGUAGES) {
        // English comes from the "name" column and not from a language column, so each listed
        // language gets an entry.
        pack.multiLanguages[info.language] =
            info.language == Language::English ? pack.name : table.TryReadString(row, info.column);
    }
    return pack;
}

}  // namespace

void ConfigPacks::Load(std::string_view bytes) {
    const TabReader table = TabReader::Load(bytes);
    for (int row = 0; row < table.Count(); ++row) {
        auto pack = std::make_shared<const ConfigPacks>(ReadPack(table, row));
        // `std::move` is only a cast here: the pointer is taken inside the assignment, after
        // `packId` has served as the key.
        registry->configs[pack->packId] = std::move(pack);
    }
    // Reached only after the last row, so a table that fails midway leaves the shuffled list as
    // the last complete load made it.
    std::vector<ConfigPacksPtr> shuffled = GetAllConfigs();
    ShuffleList(shuffled);
    // Made anew from every registered pack, so that a table loaded again lists each pack once, in its new record.
    std::vector<ConfigPacksPtr> sorted;
    // Two passes over the same shuffled list keep its random order within each group: a0, b1, c0,
    // d1 becomes b1, d1, a0, c0.
    for (const int wanted : {1, 0}) {
        for (const ConfigPacksPtr& pack : shuffled) {
            if (pack->newPack == wanted) sorted.push_back(pack);
        }
    }
    registry->randomSortedConfigs = std::move(sorted);
    registry->loaded = true;
}

bool ConfigPacks::Loaded() {
    return registry->loaded;
}

ConfigPacksPtr ConfigPacks::GetConfig(const std::string& packId) {
    const ConfigPacksPtr* found = registry->configs.Find(packId);
    return found ? *found : nullptr;
}

std::vector<ConfigPacksPtr> ConfigPacks::GetAllConfigs() {
    std::vector<ConfigPacksPtr> all;
    all.reserve(static_cast<std::size_t>(registry->configs.Count()));
    for (const auto& [id, pack] : registry->configs) all.push_back(pack);
    return all;
}

const std::vector<ConfigPacksPtr>& ConfigPacks::GetRandomSortedConfigs() {
    return registry->randomSortedConfigs;
}

std::string ConfigPacks::GetName() const {
    const auto found = multiLanguages.find(SavedGameData::Instance->language);
    // An entry is returned as it stands, even when its text is empty; English steps in only for a
    // language without an entry.
    if (found != multiLanguages.end()) return found->second;
    const auto english = multiLanguages.find(Language::English);
    return english == multiLanguages.end() ? name : english->second;
}
