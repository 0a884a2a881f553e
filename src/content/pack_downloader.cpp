#include "content/pack_downloader.h"

#include "content/cache_paths.h"
#include "content/config_picture.h"
#include "content/download_manager.h"
#include "content/picture_bytes.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/routines/routine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/analytics_service.h"
#include "services/requesting_layer.h"

void PackDownloader::DownloadPack(const std::string& packId) {
    // A query on its way counts as a download under way: a second press must not start a second chain.
    if (find(packId) || !queries.insert(packId).second) return;
    RequestingLayer::Instance->Request(
        Const::API_PHOTO_QUERY_PACK, {{"playerId", SavedGameData::Instance->playerId}, {"packId", packId}},
        Bind(this, [this, packId](const std::optional<std::string>& result) { return onQueryReply(packId, result); }),
        // A player who closes the box of a failed query, rather than try again, can press download again later.
        Bind(this, [this, packId](const std::optional<std::string>&) { queries.erase(packId); }));
}

int PackDownloader::onQueryReply(const std::string& packId, const std::optional<std::string>& result) {
    queries.erase(packId);
    // A resent query that finds the pack already under way leaves that download alone.
    if (find(packId)) return 0;
    try {
        const JsonValue reply = JsonValue::Parse(result.value_or(""));
        const int ret = reply["ret"].AsInt();
        if (ret < 0) return ret;
        // The list is read whole before the state is registered, so that a bad reply leaves nothing half made.
        PackDownloadState state{packId, {}, {}};
        for (const auto& [photoId, file] : reply["pack"].Members()) {
            const auto picture = ConfigPicture::GetConfig(packId, photoId);
            if (!picture) throw JsonError("no picture record for " + photoId);
            TaskInfo task{photoId, "photos/" + file["fn"].AsString() + ".jpg", file["size"].AsInt64(),
                          picture->thumbnail, picture->thumbnail_size};
            // A name from the server that would leave the cache fails the reply here, before any file is touched.
            CachePaths::ImageFile(task.uri);
            CachePaths::ImageFile(task.thumbnail);
            state.pendingTasks.push_back(std::move(task));
        }
        packDownloadTasks.push_back({std::move(state), 0});
        startDownload();
        return 0;
    } catch (const std::exception& exception) {
        LogAndReport(exception);
        return -1;
    }
}

PackDownloader::Entry* PackDownloader::find(const std::string& packId) {
    for (Entry& entry : packDownloadTasks) {
        if (entry.state.packId == packId) return &entry;
    }
    return nullptr;
}

const PackDownloadState* PackDownloader::CheckPackDownloaded(const std::string& packId) const {
    for (const Entry& entry : packDownloadTasks) {
        if (entry.state.packId == packId) return &entry.state;
    }
    return nullptr;
}

PackDownloadScreen* PackDownloader::screen() const {
    return screenNode ? refUIPictureSet : nullptr;
}

PackDownloader::Entry* PackDownloader::chooseEntry() {
    // The pack on screen goes first; states with nothing left to fetch go once none of their files is in flight.
    for (auto it = packDownloadTasks.begin(); it != packDownloadTasks.end();) {
        if (it->state.pendingTasks.empty() && it->inFlight == 0) {
            it = packDownloadTasks.erase(it);
        } else {
            ++it;
        }
    }
    if (PackDownloadScreen* shown = screen()) {
        Entry* entry = find(shown->GetPackId());
        if (entry && !entry->state.pendingTasks.empty()) return entry;
    }
    for (Entry& entry : packDownloadTasks) {
        if (!entry.state.pendingTasks.empty()) return &entry;
    }
    return nullptr;
}

void PackDownloader::startDownload() {
    Entry* entry = chooseEntry();
    if (!entry) return;
    TaskInfo task = std::move(entry->state.pendingTasks.front());
    entry->state.pendingTasks.pop_front();
    task.thumbnailDownloaded = Files::Exists(CachePaths::ImageFile(task.thumbnail));
    task.originalDownloaded = Files::Exists(CachePaths::ImageFile(task.uri));
    Log::Debug("{} {}", task.thumbnailDownloaded, task.originalDownloaded);
    if (task.thumbnailDownloaded && task.originalDownloaded) {
        entry->state.doneTasks.push_back(std::move(task));
        onNotifyPackPhotoDownloaded(*entry);
        return;
    }
    const std::string path = task.thumbnailDownloaded ? task.uri : task.thumbnail;
    ++entry->inFlight;
    StartRoutine(loadImage(entry->state.packId, std::move(task), path));
}

Routine PackDownloader::loadImage(std::string packId, TaskInfo task, std::string path) {
    const std::string address = GlobalStore::Instance->DownloadURL + CachePaths::Normalize(path);
    Log::Debug("download from: {}", address);
    Http::Request request = Http::Get(address, {.timeoutSeconds = TIMEOUT_SECONDS});
    while (!request.IsDone()) co_await NextFrame();

    bool stored = false;
    if (!request.Succeeded()) {
        Log::Error("{}", request.Error());
        DownloadManager::Instance->SwitchGate();
    } else if (!LooksLikePicture(request.Body())) {
        Log::Error("download from {} is no picture", address);
        DownloadManager::Instance->SwitchGate();
    } else {
        const auto file = CachePaths::ImageFile(path);
        try {
            Files::Write(file, request.Body());
            stored = true;
        } catch (const FileError& error) {
            Log::Error("save image to {} failed. {}", file.string(), error.what());
        }
    }
    // A failed write waits like a failed transfer, so that a full disk is not hammered.
    if (!stored) co_await WaitSeconds(RETRY_DELAY_SECONDS);

    Entry* entry = find(packId);
    if (!entry) co_return;
    --entry->inFlight;
    entry->state.pendingTasks.push_front(std::move(task));
    if (stored) {
        onNotifyPackPhotoDownloaded(*entry);
    } else {
        startDownload();
    }
}

void PackDownloader::onNotifyPackPhotoDownloaded(Entry& entry) {
    if (entry.state.pendingTasks.empty() && entry.inFlight == 0) {
        SavedGameData::Instance->OnPackDownloaded(entry.state.packId, entry.state);
    }
    if (PackDownloadScreen* shown = screen(); shown && screenNode->ActiveInHierarchy()) {
        shown->OnPackDownloadProgress(&entry.state);
    }
    startDownload();
}
