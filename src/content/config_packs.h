#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

struct ConfigPacks;
using ConfigPacksPtr = std::shared_ptr<const ConfigPacks>;

/// A pack of pictures, which may also be a place on the world map; the static side holds every pack loaded so far.
/// Paths are the content server's, sizes are bytes.
struct ConfigPacks {
    /// Adds the table's packs, or replaces them by id. Throws `TableError`, and the rows before the bad one stay.
    static void Load(std::string_view bytes);
    static bool Loaded();

    /// Null for an unknown pack.
    static ConfigPacksPtr GetConfig(const std::string& packId);
    static std::vector<ConfigPacksPtr> GetAllConfigs();
    /// Every pack once, in the random order of the last load, the new ones first; "new" values other than 0 and 1 are
    /// left out.
    static const std::vector<ConfigPacksPtr>& GetRandomSortedConfigs();

    bool NeedPay() const { return coin > 0; }
    bool IsWorldPlace() const { return x != 0 || y != 0; }
    /// In the player's language.
    std::string GetName() const;

    std::string packId;
    std::string name;  ///< In English.
    int x = 0;
    int y = 0;
    int coin = 0;
    std::string storeTab;
    std::string placeMark;
    std::int64_t placeMarkSize = 0;
    std::string packConfig;  ///< The path of its picture table.
    int photoCount = 0;
    std::string thumbnail;
    std::int64_t thumbnailSize = 0;
    int newPack = 0;
    int hd = 0;
    Translations multiLanguages;
};
