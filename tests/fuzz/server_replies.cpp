// Replies of the game server and the rank board, and the cached rank list: the first byte picks the reply. Each is
// read as the game reads it; a reply that is no reply throws `JsonError` or answers an error code.

#include <stdexcept>

#include "blockpuzzle/rank_board.h"
#include "content/config_daily.h"
#include "content/config_packs.h"
#include "core/saved_game_data.h"
#include "core/tab_reader.h"
#include "fuzz/fuzz_input.h"
#include "platform/json.h"

namespace {

constexpr int AVATAR_COUNT = 20;

void ShowRankList(std::string_view text) {
    const RankBoard::Reply reply = RankBoard::ReadReply(text);
    if (!reply.rank) return;
    for (const JsonValue& item : reply.rank->Items()) {
        const std::optional<RankBoard::Row> row = RankBoard::ReadRow(item);
        if (!row) continue;
        RankBoard::IconFor(row->rank);
        try {
            RankBoard::AvatarIndex(row->avatar, AVATAR_COUNT);
        } catch (const std::invalid_argument&) {
        }
    }
}

void MergeProgress(std::string_view text) {
    static const bool packsLoaded = [] {
        ConfigPacks::Load(
            "$id\tname\tcoin\tstore_tab\tplace_mark\tpack_config\tphoto_count\tthumbnail\tthumbnail_size\tnew\n"
            "12\tBoats\t0\tsea\tm.jpg\tp12.txt\t2\tt.jpg\t10\t0\n");
        return true;
    }();
    (void)packsLoaded;
    SavedGameData saved;
    saved.onProgressSyncReply(std::string(text));
    saved.GetAllPackProgress();
}

void ReadCalendar(std::string_view text) {
    try {
        ConfigDaily::LoadConfig(JsonValue::Parse(text)["daily"]);
        for (const Date month : ConfigDaily::monthList()) ConfigDaily::GetConfigs(month);
    } catch (const TableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput::SharedPlatform();
    std::string_view text = FuzzInput::Text(data, size);
    try {
        switch (FuzzInput::Choice(text, 3)) {
            case 0:
                ShowRankList(text);
                break;
            case 1:
                MergeProgress(text);
                break;
            default:
                ReadCalendar(text);
                break;
        }
    } catch (const JsonError&) {
    }
    return 0;
}
