// The saved data meets the game server: the progress that another device made is merged into this one's.

#include "content/config_packs.h"
#include "core/const.h"
#include "core/saved_game_data.h"
#include "core/strings.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"

namespace {

constexpr const char* SYNCHRONIZED_KEY = "progress-synchronized";

}  // namespace

int SavedGameData::onProgressSyncReply(const std::optional<std::string>& reply) {
    syncOnItsWay = false;
    try {
        if (!reply) throw JsonError("No reply to the progress synchronisation");
        const JsonValue json = JsonValue::Parse(*reply);
        const int ret = json["ret"].AsInt();
        if (ret < 0) {
            PrefsStore::SetInt(SYNCHRONIZED_KEY, 0);
            return ret;
        }
        const JsonValue& done = json["donePhotos"];
        // One key that cannot be read costs that key alone: a reply that failed on it would fail again at every
        // start, and the keys after it would never arrive.
        for (int i = 0; i < done.Count(); ++i) {
            try {
                mergeDonePhoto(done[static_cast<std::size_t>(i)].AsString());
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
            }
        }
        settleMergedPacks();
        saveCollection(donePhotos, "done-photos.txt");
        saveCollection(donePacks, "done-packs.txt");
        saveRecentPacks();
        savePackProgress();
        // Stored only now: a game that dies before this point asks again at its next start.
        PrefsStore::SetInt(SYNCHRONIZED_KEY, 1);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        PrefsStore::SetInt(SYNCHRONIZED_KEY, 0);
        return -1;
    }
}

void SavedGameData::mergeDonePhoto(const std::string& key) {
    const std::vector<std::string> parts = Strings::Split(key, '-');
    if (parts.size() < 2) throw std::runtime_error("\"" + key + "\" names no picture");
    const std::string& packId = parts[0];
    // Keys of packs that the table does not know, every daily key among them, are left alone.
    if (!ConfigPacks::GetConfig(packId)) return;
    donePhotos.Add(key);
    packProgress[packId].Add(parts[1]);
}

void SavedGameData::settleMergedPacks() {
    std::vector<std::string> finished;
    for (const auto& [packId, photos] : packProgress) {
        const ConfigPacksPtr pack = ConfigPacks::GetConfig(packId);
        if (!pack) continue;
        if (pack->NeedPay()) paidPacks.Add(pack->packId);
        if (photos.Count() >= pack->photoCount) {
            finished.push_back(packId);
            donePacks.Add(packId);
        }
    }
    for (const std::string& packId : finished) packProgress.Remove(packId);
    for (const auto& [packId, photos] : packProgress) {
        if (!mapRecentPacks.Contains(packId) && mapRecentPacks.Count() < Const::MAX_RECENT_PACK_COUNT) {
            mapRecentPacks[packId] = 0;
        }
    }
    sortRecentPacks();
}
