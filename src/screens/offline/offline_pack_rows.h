#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/config_packs.h"
#include "core/ordered_map.h"
#include "core/save_records.h"

/// Which downloaded packs the offline screen lists, and what a row says of its progress.
namespace OfflinePackRows {

struct Row {
    ConfigPacksPtr config;
    std::vector<DownloadedPhotoInfo> photos;
};

/// The downloaded packs in their stored order. A pack without pictures has nothing to play, and one that the pack
/// table no longer lists has no name or picture count to show: neither gets a row.
std::vector<Row> Rows(const OrderedMap<std::vector<DownloadedPhotoInfo>>& downloaded);

/// "solved/total" from the save data's progress figure; none for a pack never started.
std::optional<std::string> ProgressText(int progress, int photoCount);

}  // namespace OfflinePackRows
