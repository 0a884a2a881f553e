// The progress half of the saved data: finished pictures and packs, started packs, recent packs, unfinished boards
// and custom photos.

#include <algorithm>

#include "content/config_packs.h"
#include "content/config_picture.h"
#include "core/const.h"
#include "core/saved_game_data.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/wall_clock.h"
#include "screens/create/custom_photo_files.h"

namespace {

// Packs whose id begins with this are not looked up in the pack table when a picture is finished,
// and so are never moved to `donePacks` there.
constexpr const char* DAILY_PACK_PREFIX = "daily";

// All six values make up a board's identity: the same picture at another size, or with rotation
// switched, is a separate unfinished board.
bool SameBoard(const PhotoPlaying& board, const std::string& packId, const std::string& photoId, int width, int height,
               bool rotate, bool pictureOff) {
    return board.packId == packId && board.photoId == photoId && board.width == width && board.height == height &&
           board.rotate == rotate && board.pictureOff == pictureOff;
}

}  // namespace

bool SavedGameData::IsPhotoDone(const ConfigPicture& cfgPhoto) const {
    return IsPhotoDone(cfgPhoto.packId, cfgPhoto.photoId);
}

bool SavedGameData::IsPhotoDone(const std::string& packId, const std::string& photoId) const {
    return donePhotos.Contains(GetPackPhotoKey(packId, photoId));
}

// Works in two separately guarded steps, so that a failure in the pack's bookkeeping cannot lose
// the finished picture, which is recorded and written first.
void SavedGameData::OnPhotoDone(const ConfigPicture& cfgPhoto) {
    const std::string& packId = cfgPhoto.packId;
    try {
        donePhotos.Add(GetPackPhotoKey(packId, cfgPhoto.photoId));
        saveCollection(donePhotos, "done-photos.txt");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    try {
        // Replaying a picture of a finished pack must not open a new progress entry for it.
        if (donePacks.Contains(packId)) return;
        packProgress[packId].Add(cfgPhoto.photoId);
        // Custom photos carry their own done mark and have no total to reach, so their pack stays
        // in `packProgress`.
        if (packId == CUSTOM_PACK_ID) {
            onCustomPhotoDone(packId, cfgPhoto.photoId);
            saveCustomPhotos();
        } else if (!packId.starts_with(DAILY_PACK_PREFIX)) {
            const ConfigPacksPtr pack = ConfigPacks::GetConfig(packId);
            if (!pack) throw std::runtime_error("The pack " + packId + " is not in the pack table");
            // The entry was filled just above, so `Find` has something to return. With a
            // `photoCount` of 20, the twentieth finished id moves the pack from `packProgress` to
            // `donePacks`; `>=` also closes a pack that holds more ids than the table now counts.
            if (packProgress.Find(packId)->Count() >= pack->photoCount) {
                packProgress.Remove(packId);
                OnPackDone(packId);
                if (PrefsStore::GetInt(FIRST_PACK_DONE_KEY, 0) == 0) PrefsStore::SetInt(FIRST_PACK_DONE_KEY, 1);
            }
        }
        savePackProgress();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void SavedGameData::OnPackDone(const std::string& packId) {
    try {
        donePacks.Add(packId);
        saveCollection(donePacks, "done-packs.txt");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// The finished packs are asked first, because `AddPaidPack` gives a bought pack an empty entry
// even when it is finished. A pack with three finished pictures gives 3, one started without any
// gives 0, and one without an entry gives -2.
int SavedGameData::GetPackProgress(const std::string& packId) const {
    if (donePacks.Contains(packId)) return PROGRESS_DONE;
    if (const OrderedSet* done = packProgress.Find(packId)) return done->Count();
    return PROGRESS_UNTOUCH;
}

// The index follows the order of the pack's picture list: with pictures 0 and 1 finished and 2
// open it is 2, even if later ones are finished too.
int SavedGameData::GetFirstUndonePhotoIndex(const std::string& packId) const {
    const std::optional<std::vector<ConfigPicturePtr>> pictures = ConfigPicture::GetPackConfig(packId);
    if (!pictures) return -1;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        if (!IsPhotoDone(*(*pictures)[i])) return static_cast<int>(i);
    }
    return -1;
}

// The unfinished rows come in the order of `listRecentPacks`, so a started pack that has dropped
// out of the recent ones is not shown. Hidden packs and those without a table entry are left out
// of both halves.
std::vector<PackProgress> SavedGameData::GetAllPackProgress() const {
    std::vector<PackProgress> rows;
    for (const std::string& packId : listRecentPacks) {
        const OrderedSet* done = packProgress.Find(packId);
        // Without the `donePacks` test, a finished pack that also has a progress entry would be
        // listed twice.
        if (!done || donePacks.Contains(packId) || hidePacks.Contains(packId)) continue;
        if (const ConfigPacksPtr pack = ConfigPacks::GetConfig(packId)) {
            rows.push_back({packId, done->Count(), pack->photoCount});
        }
    }
    for (const std::string& packId : donePacks) {
        const ConfigPacksPtr pack = ConfigPacks::GetConfig(packId);
        if (pack && !hidePacks.Contains(packId)) rows.push_back({packId, pack->photoCount, pack->photoCount});
    }
    return rows;
}

// Only the pack's progress goes: its keys stay in `donePhotos`, so its pictures still count as
// done one by one.
void SavedGameData::RemoveProgressPack(const std::string& packId) {
    packProgress.Remove(packId);
    donePacks.Remove(packId);
    hidePacks.Add(packId);
    savePackProgress();
    saveCollection(donePacks, "done-packs.txt");
    saveCollection(hidePacks, "hide-packs.txt");
}

void SavedGameData::OnStartPack(const std::string& packId) {
    if (!packProgress.Contains(packId) && !donePacks.Contains(packId)) {
        // The lookup itself creates the empty entry, which turns the pack from untouched to
        // started with 0 pictures.
        packProgress[packId];
        savePackProgress();
    }
    touchPack(packId);
}

void SavedGameData::OnBuyPack(const std::string& packId) {
    touchPack(packId);
}

void SavedGameData::AddPaidPack(const std::string& packId) {
    paidPacks.Add(packId);
    // Every login calls this for each paid pack, so the file is written only when an entry is
    // really added.
    if (!packProgress.Contains(packId)) {
        packProgress[packId];
        savePackProgress();
    }
}

void SavedGameData::savePackProgress() const {
    if (packProgress.Empty()) {
        SaveGameState("", "pack-progress.txt");
        return;
    }
    JsonValue packs = JsonValue::Object();
    for (const auto& [packId, photos] : packProgress) packs.Set(packId, JsonValue::ArrayOf(photos));
    SaveGameState(packs.ToJson(), "pack-progress.txt");
}

// Makes the pack the most recent one. The map holds the times and is what gets stored; the list is
// rebuilt from it, so the sort has to follow each change of the map.
void SavedGameData::touchPack(const std::string& packId) {
    // Only a pack that is new to a full map pushes another out; one already there just gets a new
    // time.
    if (!mapRecentPacks.Contains(packId) && mapRecentPacks.Count() >= Const::MAX_RECENT_PACK_COUNT) {
        const auto oldest = std::ranges::min_element(mapRecentPacks, {}, &OrderedMap<std::int64_t>::Entry::second);
        // The id is copied because `oldest` points into the map, and the entry it belongs to is
        // the one being erased.
        mapRecentPacks.Remove(std::string(oldest->first));
    }
    mapRecentPacks[packId] = WallClock::UnixSeconds();
    sortRecentPacks();
    saveRecentPacks();
}

// The times are made up to keep the order of the array: at second 1000 the first three packs get
// 1000, 999 and 998, and sorting by newest gives them back as they came. The first also becomes
// the last played pack.
void SavedGameData::SetRecommendPlaces(const JsonValue& packs) {
    if (!mapRecentPacks.Empty()) return;
    const std::int64_t now = WallClock::UnixSeconds();
    std::string first;
    for (const JsonValue& pack : packs.Items()) {
        // Ids may arrive as strings or as numbers; both end up as text.
        const std::string id = pack.IsString() ? pack.AsString() : std::to_string(pack.AsInt64());
        if (first.empty()) first = id;
        // Read before the insertion, so that the first pack gets `now` itself.
        const std::int64_t count = mapRecentPacks.Count();
        mapRecentPacks[id] = now - count;
    }
    sortRecentPacks();
    if (packs.Count() > 0) SetLastPlayPackId(first);
    saveRecentPacks();
}

// Rebuilds the whole list from the map. Packs with equal times keep the map's order, and those
// merged from the server with time 0 land at the end.
void SavedGameData::sortRecentPacks() {
    std::vector<std::pair<std::string, std::int64_t>> packs(mapRecentPacks.begin(), mapRecentPacks.end());
    std::ranges::stable_sort(packs, std::greater{}, &std::pair<std::string, std::int64_t>::second);
    listRecentPacks.clear();
    for (auto& [packId, time] : packs) listRecentPacks.push_back(std::move(packId));
}

void SavedGameData::saveRecentPacks() const {
    if (mapRecentPacks.Empty()) {
        SaveGameState("", "recent-packs.txt");
        return;
    }
    JsonValue packs = JsonValue::Object();
    for (const auto& [packId, time] : mapRecentPacks) packs.Set(packId, time);
    SaveGameState(packs.ToJson(), "recent-packs.txt");
}

// A board saved again only gets a new time, so that there is one entry for each identity. The sort
// then restores newest first; it is stable, so a new board goes behind others of the same second.
void SavedGameData::AddPlayingPhoto(const std::string& packId, const std::string& photoId, int width, int height,
                                    bool rotate, bool pictureOff) {
    const std::int64_t now = WallClock::UnixSeconds();
    const auto found = std::ranges::find_if(photosPlaying, [&](const PhotoPlaying& board) {
        return SameBoard(board, packId, photoId, width, height, rotate, pictureOff);
    });
    if (found != photosPlaying.end()) {
        found->saveTime = now;
    } else {
        photosPlaying.push_back({packId, photoId, width, height, rotate, pictureOff, now});
    }
    std::ranges::stable_sort(photosPlaying, std::greater{}, &PhotoPlaying::saveTime);
}

void SavedGameData::RemovePlayingPhoto(const std::string& packId, const std::string& photoId, int width, int height,
                                       bool rotate, bool pictureOff) {
    const auto found = std::ranges::find_if(photosPlaying, [&](const PhotoPlaying& board) {
        return SameBoard(board, packId, photoId, width, height, rotate, pictureOff);
    });
    if (found != photosPlaying.end()) photosPlaying.erase(found);
}

void SavedGameData::OnTrimCustomPhotoDone(const std::string& packId, const std::string& photoId) {
    addCustomPhoto(packId, photoId, false);
}

void SavedGameData::addCustomPhoto(const std::string& packId, const std::string& photoId, bool done) {
    if (insertCustomPhoto({packId, photoId, done, WallClock::UnixSeconds()}, CustomPhotoTies::Before)) {
        saveCustomPhotos();
    }
}

// Returns false, and changes nothing, when the photo is already listed; the entry there keeps its
// time and done mark. The list must already be in order, since the place is found by binary
// search.
bool SavedGameData::insertCustomPhoto(CustomPhoto photo, CustomPhotoTies ties) {
    const bool listed = std::ranges::any_of(customPhotos, [&photo](const CustomPhoto& entry) {
        return entry.packId == photo.packId && entry.photoId == photo.photoId;
    });
    if (listed) return false;
    // The list is kept newest first.
    const auto place =
        ties == CustomPhotoTies::Before
            ? std::ranges::lower_bound(customPhotos, photo.timestamp, std::greater{}, &CustomPhoto::timestamp)
            : std::ranges::upper_bound(customPhotos, photo.timestamp, std::greater{}, &CustomPhoto::timestamp);
    customPhotos.insert(place, std::move(photo));
    // Beyond the limit the oldest photos go, together with their files. In a full list that can be
    // the photo just inserted, if it is older than the rest; the result is still true.
    while (customPhotos.size() > static_cast<std::size_t>(Const::MAX_CUSTOM_PHOTO)) {
        // Copied, since the ids are still needed for the files once `pop_back` has destroyed the
        // entry.
        const CustomPhoto dropped = customPhotos.back();
        customPhotos.pop_back();
        CustomPhotoFiles::RemoveCustomPhoto(dropped.packId, dropped.photoId);
    }
    return true;
}

// Changes memory only; `OnPhotoDone` writes the file right after.
void SavedGameData::onCustomPhotoDone(const std::string& packId, const std::string& photoId) {
    const auto found = std::ranges::find_if(
        customPhotos, [&](const CustomPhoto& entry) { return entry.packId == packId && entry.photoId == photoId; });
    if (found != customPhotos.end()) found->done = true;
}

// `info` is taken by value because a caller may pass an element of `customPhotos` itself; a
// reference would no longer name that photo after the `erase`, when its ids are needed for the
// files.
void SavedGameData::RemoveCustomPhoto(CustomPhoto info) {
    const auto found = std::ranges::find_if(customPhotos, [&](const CustomPhoto& entry) {
        return entry.packId == info.packId && entry.photoId == info.photoId;
    });
    if (found == customPhotos.end()) return;
    customPhotos.erase(found);
    CustomPhotoFiles::RemoveCustomPhoto(info.packId, info.photoId);
    saveCustomPhotos();
}

// The array keeps the list's order, so photos of the same second can be read back in the same
// places.
void SavedGameData::saveCustomPhotos() const {
    JsonValue entries = JsonValue::Array();
    for (const CustomPhoto& photo : customPhotos) {
        entries.Add(JsonValue::Object({{"packId", photo.packId},
                                       {"photoId", photo.photoId},
                                       {"done", photo.done},
                                       {"timestamp", photo.timestamp}}));
    }
    SaveGameState(entries.ToJson(), "custom-photos.txt");
}
