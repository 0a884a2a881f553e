// The player as the game server knows them: id, coins, level, owned packs and bound accounts.

#include <ctime>
#include <iomanip>
#include <sstream>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "services/analytics_service.h"

namespace {

// Tries each layout in turn and accepts the text at the first that fits. Characters after the
// matched part are not looked at, so "2024-05-01T10:00:00Z" passes on the second layout despite
// its last letter.
bool IsDateTime(const std::string& text) {
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%dT%H:%M:%S", "%Y/%m/%d %H:%M:%S", "%Y-%m-%d"}) {
        // A new stream for each layout: a failed parse leaves the old one in a failed state and
        // partly read.
        std::istringstream in(text);
        std::tm time{};
        in >> std::get_time(&time, format);
        if (!in.fail()) return true;
    }
    return false;
}

// 1 once a reply has been merged, which stops unforced requests; a refused or failed reply puts it
// back to 0.
constexpr const char* SYNCHRONIZED_KEY = "progress-synchronized";

std::string TextOrEmpty(const JsonValue& value) {
    return value.IsNull() ? std::string() : value.AsString();
}

}  // namespace

void SavedGameData::OnRecvPlayerData(const JsonValue& json) {
    SavePlayerId(json["playerId"].AsString());
    const JsonValue& data = json["data"];
    GlobalStore& store = *GlobalStore::Instance;
    store.SetCoin(data["coin"].AsInt());
    store.Level = data["level"].AsInt();
    store.Exp = data["exp"].AsInt();
    const JsonValue& paid = data["paid"];
    // Only null leaves the banners on: any other value, even false, hides them.
    store.HideBannerAds = !data["hide_banner"].IsNull();
    store.Google = TextOrEmpty(data["google"]);
    // A reply without this member keeps the account known so far, while a null clears it.
    if (const JsonValue* facebook = data.Find("facebook")) store.Facebook = TextOrEmpty(*facebook);
    if (const JsonValue* apple = data.Find("apple")) store.Apple = TextOrEmpty(*apple);
    // The pack ids are the member names; the values are not used.
    for (const auto& [packId, value] : paid.Members()) {
        AddPaidPack(packId);
        touchPack(packId);
    }
    // The creation time is only checked and reported, never stored, so an error here is caught and
    // does not fail a login that has already been applied.
    try {
        const JsonValue* createTime = data.Find("createTime");
        if (!createTime) {
            AnalyticsService::CrashLog("no createTime");
        } else if (!createTime->IsString() || !IsDateTime(createTime->AsString())) {
            AnalyticsService::CrashLog("createTime: " + createTime->ToJson());
        }
    } catch (const std::exception& error) {
        AnalyticsService::LogException(error);
    }
}

void SavedGameData::CheckProgressSync(bool force) {
    GlobalStore* store = GlobalStore::Instance ? &*GlobalStore::Instance : nullptr;
    // The store's flag works once and, like `force`, passes both the stored mark and a request
    // still under way.
    if (store && store->ForceSyncProgress) {
        store->ForceSyncProgress = false;
    } else if (!force && (syncOnItsWay || PrefsStore::GetInt(SYNCHRONIZED_KEY, 0) == 1)) {
        return;
    }
    // Tested before `syncOnItsWay` is set: with no request sent, no reply would clear it, and
    // unforced calls would be turned away from then on.
    if (!sendProgressSync) {
        Log::Warning("The progress cannot be synchronised: no game server client");
        return;
    }
    // Set before the call, because a sender that answers at once clears it inside the call; set
    // afterwards, it would stay true.
    syncOnItsWay = true;
    sendProgressSync(
        playerId, [](const std::optional<std::string>& reply) { SavedGameData::Instance->onProgressSyncReply(reply); });
}
