#pragma once

#include <list>
#include <optional>
#include <set>
#include <string>

#include "content/pack_download_state.h"
#include "engine/scene/singleton.h"

class Routine;

/// What the downloader asks of the screen that shows a pack: which pack goes first, and where progress goes.
class PackDownloadScreen {
public:
    virtual ~PackDownloadScreen() = default;
    virtual std::string GetPackId() const = 0;
    /// Null once the pack is complete.
    virtual void OnPackDownloadProgress(const PackDownloadState* state) = 0;
};

/// Fetches every picture of a pack, thumbnail and full image, into the picture cache for offline play, one file at a
/// time per started download, the pack on screen first. A failed file is tried again after a wait, without end.
class PackDownloader : public Singleton<PackDownloader> {
public:
    using PackDownloadState = ::PackDownloadState;
    using TaskInfo = PackDownloadTask;

    static constexpr float RETRY_DELAY_SECONDS = 5;
    static constexpr double TIMEOUT_SECONDS = 30;

    void DownloadPack(const std::string& packId);
    /// The download under way, or null.
    const PackDownloadState* CheckPackDownloaded(const std::string& packId) const;
    /// The screen is held weakly.
    template <class Screen>
    void SetUI(Screen& screen) {
        refUIPictureSet = &screen;
        screenNode = &screen.Node();
    }

private:
    struct Entry {
        PackDownloadState state;
        int inFlight = 0;  // Files of this pack being fetched; the state stays until they are back.
    };

    int onQueryReply(const std::string& packId, const std::optional<std::string>& result);
    void startDownload();
    Entry* chooseEntry();
    void onNotifyPackPhotoDownloaded(Entry& entry);
    Entry* find(const std::string& packId);
    Routine loadImage(std::string packId, TaskInfo task, std::string path);
    PackDownloadScreen* screen() const;

    std::list<Entry> packDownloadTasks;
    std::set<std::string> queries;  // Packs whose file list is being asked for.
    PackDownloadScreen* refUIPictureSet = nullptr;
    Ref<SceneNode> screenNode;
};
