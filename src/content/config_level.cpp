/*
 * Holds the level table for the current run: loading fills a map by level number, and lookups
 * return copies, so a caller's record does not change when the table is loaded again.
 */
#include "content/config_level.h"

#include <fmt/core.h>
#include <map>

#include "core/tab_reader.h"
#include "engine/per_run.h"

namespace {

struct Registry {
    std::map<int, ConfigLevel> configs;
    int maxLevel = 1;  // Never lowered: a shorter table does not take levels away from a player.
    bool loaded = false;
};

PerRun<Registry> registry;

}  // namespace

void ConfigLevel::Load(std::string_view bytes) {
    // Emptied before the text is parsed, so a failing load does not bring the former levels back.
    registry->configs.clear();
    const TabReader table = TabReader::Load(bytes);
    for (int row = 0; row < table.Count(); ++row) {
        ConfigLevel level;
        level.level = table.ReadInt(row, "level");
        level.exp = table.ReadInt(row, "exp");
        level.imageSize = table.ReadLong(row, "image_size");
        level.thumbnailSize = table.ReadLong(row, "thumbnail_size");
        level.bonus = table.ReadInt(row, "bonus");
        // The first row of a level stays in the map; a second one ends the load.
        if (!registry->configs.try_emplace(level.level, level).second) {
            throw TableError(fmt::format("The level {} is listed twice", level.level));
        }
        // After a table up to level 50, one up to 40 leaves the maximum at 50, while
        // `GetConfig(45)` finds nothing. Callers must expect that gap.
        registry->maxLevel = std::max(registry->maxLevel, level.level);
    }
    registry->loaded = true;
}

bool ConfigLevel::Loaded() {
    return registry->loaded;
}

std::optional<ConfigLevel> ConfigLevel::GetConfig(int level) {
    const auto found = registry->configs.find(level);
    if (found == registry->configs.end()) return std::nullopt;
    return found->second;
}

int ConfigLevel::MAX_LEVEL() {
    return registry->maxLevel;
}
