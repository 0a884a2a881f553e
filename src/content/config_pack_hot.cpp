/*
 * Holds the play count of each pack for the current run, filled from one table and looked up by
 * pack id; a lookup returns a copy, or nothing for a pack that the table does not list.
 */
#include "content/config_pack_hot.h"

#include <fmt/core.h>
#include <map>

#include "core/tab_reader.h"
#include "engine/per_run.h"

namespace {

struct Registry {
    std::map<std::string, ConfigPackHot, std::less<>> configs;
    bool loaded = false;
};

PerRun<Registry> registry;

}  // namespace

void ConfigPackHot::Load(std::string_view bytes) {
    // The former counts go before parsing starts, so they are lost even when the new table fails.
    registry->configs.clear();
    const TabReader table = TabReader::Load(bytes);
    for (int row = 0; row < table.Count(); ++row) {
        ConfigPackHot hot;
        hot.packId = table.ReadString(row, "pack_id");
        hot.hot = table.ReadInt(row, "count");
        // A repeated id ends the load, and the count read first stays.
        if (!registry->configs.try_emplace(hot.packId, hot).second) {
            throw TableError(fmt::format("The pack {} is listed twice", hot.packId));
        }
    }
    registry->loaded = true;
}

bool ConfigPackHot::Loaded() {
    return registry->loaded;
}

std::optional<ConfigPackHot> ConfigPackHot::GetConfig(const std::string& packId) {
    const auto found = registry->configs.find(packId);
    if (found == registry->configs.end()) return std::nullopt;
    return found->second;
}
