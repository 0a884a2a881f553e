/*
 * Turns the save data's download records into list rows and progress labels for the offline
 * screen.
 */
#include "screens/offline/offline_pack_rows.h"

#include "core/saved_game_data.h"

namespace OfflinePackRows {

std::vector<Row> Rows(const OrderedMap<std::vector<DownloadedPhotoInfo>>& downloaded) {
    std::vector<Row> rows;
    for (const auto& [packId, photos] : downloaded) {
        if (photos.empty()) continue;
        if (ConfigPacksPtr config = ConfigPacks::GetConfig(packId)) rows.push_back({std::move(config), photos});
    }
    return rows;
}

std::optional<std::string> ProgressText(int progress, int photoCount) {
    if (progress == SavedGameData::PROGRESS_UNTOUCH) return std::nullopt;
    // PROGRESS_DONE is a marker, not a count, so the total replaces it: with 20 photos, a progress
    // of 7 gives "7/20" and a finished pack "20/20".
    const int solved = progress == SavedGameData::PROGRESS_DONE ? photoCount : progress;
    return std::to_string(solved) + "/" + std::to_string(photoCount);
}

}  // namespace OfflinePackRows
