// What the saved data knows of packs downloaded for offline play, and of the content files of pack pictures.

#include <fmt/core.h>

#include "content/config_picture.h"
#include "content/pack_download_state.h"
#include "core/saved_game_data.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/analytics_service.h"

namespace {

constexpr const char* DESCRIPTOR_EXTENSION = ".txt";

Files::Path DescriptorPath(const std::string& packId) {
    return Files::Join(SavedGameData::DownloadedPacksFolder(), packId + DESCRIPTOR_EXTENSION);
}

}  // namespace

std::filesystem::path SavedGameData::DownloadedPacksFolder() {
    return Files::DataDir() / "downloaded_packs";
}

// Does nothing while tasks are pending. Once none are left, it builds the descriptor file and the
// list in memory from the same photos, so that loadDownloadedPacks can restore the pack in a later
// run.
void SavedGameData::OnPackDownloaded(const std::string& packId, const PackDownloadState& pds) {
    if (!pds.pendingTasks.empty()) return;
    JsonValue descriptor = JsonValue::Array();
    std::vector<DownloadedPhotoInfo> photos;
    for (const PackDownloadTask& task : pds.doneTasks) {
        DownloadedPhotoInfo photo{packId, task.photoId, task.uri, task.size, "", "", 0};
        // A picture without configuration stays in the pack with empty texts and a thumbnail size
        // of 0; the gap is reported.
        if (const ConfigPicturePtr picture = ConfigPicture::GetConfig(packId, task.photoId)) {
            photo.desc = picture->desc;
            photo.thumbnail = picture->thumbnail;
            photo.thumbnailSize = picture->thumbnail_size;
        } else {
            AnalyticsService::LogException(std::runtime_error("pack_downloaded: photo config not exist"));
        }
        // These names must match the ones that loadDownloadedPacks reads. The pack id is not among
        // them, because the file's name carries it.
        descriptor.Add(JsonValue::Object({{"photo_id", photo.photoId},
                                          {"uri", photo.uri},
                                          {"size", photo.size},
                                          {"desc", photo.desc},
                                          {"thumbnail", photo.thumbnail},
                                          {"thumbnail_size", photo.thumbnailSize}}));
        // The move comes last, since the descriptor entry above still reads the photo's strings.
        photos.push_back(std::move(photo));
    }
    // A path for the log message in case DescriptorPath itself throws; otherwise it is replaced
    // before the write.
    Files::Path path = DownloadedPacksFolder() / packId;
    try {
        path = DescriptorPath(packId);
        Files::Write(path, descriptor.ToJson());
    } catch (const FileError& error) {
        Log::Error("save game state to {} failed. {}", path.string(), error.what());
    }
    // This happens even when the write failed: the pack is then known for this run but has no new
    // descriptor to be loaded from next time.
    downloadedPacks[packId] = std::move(photos);
}

// Without a folder listing nothing is loaded. After that each file has its own try block, so a
// damaged descriptor costs its own pack and the loop goes on to the next.
void SavedGameData::loadDownloadedPacks() {
    std::vector<Files::Path> files;
    try {
        files = Files::List(DownloadedPacksFolder());
    } catch (const FileError& error) {
        LogAndReport(error);
        return;
    }
    for (const Files::Path& file : files) {
        try {
            if (file.extension() != DESCRIPTOR_EXTENSION) continue;
            // The stem drops only the last ending: "forest.txt" gives the pack id "forest".
            const std::string packId = file.stem().string();
            const JsonValue descriptor = JsonValue::Parse(Files::Read(file));
            // Collected apart and stored after the last entry, so an entry that throws leaves out
            // the whole pack instead of half of it.
            std::vector<DownloadedPhotoInfo> photos;
            for (const JsonValue& entry : descriptor.Items()) {
                photos.push_back({packId, entry["photo_id"].AsString(), entry["uri"].AsString(),
                                  entry["size"].AsInt64(), entry["desc"].AsString(), entry["thumbnail"].AsString(),
                                  entry["thumbnail_size"].AsInt64()});
            }
            downloadedPacks[packId] = std::move(photos);
        } catch (const std::exception& error) {
            LogAndReport(error);
        }
    }
}

// The id is taken by value because a caller may pass a string that lives inside downloadedPacks.
// Removing the entry would destroy that string, and the id is still needed for the file and the
// log.
void SavedGameData::RemoveOfflinePack(std::string packId) {
    downloadedPacks.Remove(packId);
    try {
        Files::Remove(DescriptorPath(packId));
    } catch (const FileError& error) {
        Log::Error("remove downloaded pack {} failed. {}", packId, error.what());
        AnalyticsService::LogException(error);
    }
}

// Joins the unfinished boards with the downloaded photos on pack id and photo id. The result
// follows the order of photosPlaying, and boards whose pack or photo is not downloaded are left
// out. Two boards of one downloaded picture, say 4x4 and 6x6, give two results.
std::vector<PhotoPlayingOffline> SavedGameData::GetAllPlayingPhotoOffline() const {
    std::vector<PhotoPlayingOffline> boards;
    for (const PhotoPlaying& board : photosPlaying) {
        for (const auto& [packId, photos] : downloadedPacks) {
            if (packId != board.packId) continue;
            for (const DownloadedPhotoInfo& photo : photos) {
                if (photo.photoId != board.photoId) continue;
                PhotoPlayingOffline offline;
                // Copies just the base part; the fields that the offline record adds are filled in
                // below.
                static_cast<PhotoPlaying&>(offline) = board;
                offline.uri = photo.uri;
                offline.size = photo.size;
                offline.desc = photo.desc;
                offline.thumbnail = photo.thumbnail;
                offline.thumbnailSize = photo.thumbnailSize;
                boards.push_back(std::move(offline));
            }
        }
    }
    return boards;
}

void SavedGameData::AddPhotoHash(const std::string& packId, const std::string& photoId, const std::string& hash,
                                 int size) {
    // Replaces an earlier entry for the same picture. The change stays in memory until
    // SavePhotoHashes writes the whole map.
    photoHashes[GetPackPhotoKey(packId, photoId)] = PhotoInfo{hash, size};
}

void SavedGameData::SavePhotoHashes() const {
    JsonValue hashes = JsonValue::Object();
    for (const auto& [key, info] : photoHashes) {
        hashes.Set(key, JsonValue::Object({{"hash", info.hash}, {"size", info.size}}));
    }
    SaveGameState(hashes.ToJson(), "photo-hashes.txt");
}

std::optional<PhotoInfo> SavedGameData::GetPhotoHash(const std::string& packId, const std::string& photoId) const {
    const PhotoInfo* found = photoHashes.Find(GetPackPhotoKey(packId, photoId));
    if (!found) return std::nullopt;
    // A copy, since adding or removing a hash later would invalidate the pointer.
    return *found;
}

// Goes through the boards in list order and skips those whose hash is unknown, so the answer can
// belong to a board other than the first.
std::optional<PhotoInfo> SavedGameData::GetOnePlayingPhotoHash() const {
    for (const PhotoPlaying& board : photosPlaying) {
        if (std::optional<PhotoInfo> hash = GetPhotoHash(board.packId, board.photoId)) return hash;
    }
    return std::nullopt;
}
