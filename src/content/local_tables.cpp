/*
 * Fills the pack and level tables from disk when they are not in memory yet, through one loader
 * that takes the table's path and its parse function.
 */
#include "content/local_tables.h"

#include <string_view>

#include "content/cache_paths.h"
#include "content/config_level.h"
#include "content/config_packs.h"
#include "platform/files.h"
#include "platform/log.h"

namespace LocalTables {

namespace {

constexpr std::string_view PACKS_TABLE = "config/packs.txt";
constexpr std::string_view LEVELS_TABLE = "stamps/configs/level_v2.txt";

/// False when neither copy could be read.
bool Load(std::string_view uri, void (*load)(std::string_view)) {
    // The order is the preference: the packaged copy is read only if the cached one is absent or
    // throws while being read or parsed.
    for (const auto& file : {CachePaths::ConfigFile(uri), CachePaths::PackagedFile(uri)}) {
        try {
            if (const auto table = Files::ReadIfExists(file)) {
                load(*table);
                return true;
            }
        } catch (const std::exception& error) {
            Log::Warning("{} cannot be read: {}", file.string(), error.what());
        }
    }
    return false;
}

}  // namespace

void EnsurePacks() {
    // The outcome is dropped, so a failure shows only in the log.
    if (!ConfigPacks::Loaded()) Load(PACKS_TABLE, &ConfigPacks::Load);
}

void EnsureLevels() {
    if (!ConfigLevel::Loaded()) Load(LEVELS_TABLE, &ConfigLevel::Load);
}

}  // namespace LocalTables
