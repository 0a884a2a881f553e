// The content server's tab-separated tables: levels, pack popularity, the pack list, a pack's pictures and a month of
// daily puzzles. A malformed table throws `TableError`; anything else is a fault.

#include "content/config_daily.h"
#include "content/config_level.h"
#include "content/config_pack_hot.h"
#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/tab_reader.h"
#include "engine/per_run.h"
#include "fuzz/fuzz_input.h"

namespace {

constexpr Date MONTH = std::chrono::year(2024) / 5 / 1;

void LoadOne(std::string_view table) {
    switch (FuzzInput::Choice(table, 5)) {
        case 0:
            ConfigLevel::Load(table);
            ConfigLevel::GetConfig(ConfigLevel::MAX_LEVEL());
            break;
        case 1:
            ConfigPackHot::Load(table);
            ConfigPackHot::GetConfig("1");
            break;
        case 2:
            ConfigPacks::Load(table);
            for (const ConfigPacksPtr& pack : ConfigPacks::GetRandomSortedConfigs()) pack->GetName();
            break;
        case 3:
            ConfigPicture::Load("1", table);
            ConfigPicture::GetPackConfig("1");
            break;
        default:
            for (const ConfigDailyPtr& day : ConfigDaily::Load(MONTH, table)) ConfigDaily::GetConfigByDate(day->date);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        LoadOne(FuzzInput::Text(data, size));
    } catch (const TableError&) {
    }
    PerRunBase::ResetAll();
    return 0;
}
