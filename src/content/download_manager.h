#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture_load.h"
#include "engine/scene/singleton.h"
#include "platform/http.h"

class Routine;

/// Fetches every content resource: tables from the content server or the app package, pictures, thumbnails and
/// stamps. It queues requests newest first, runs a few transfers at a time, keeps copies on disk, moves to the next
/// content server after a failed download and tells every listener of a path. It never retries by itself.
class DownloadManager : public Singleton<DownloadManager> {
public:
    enum EventType { ET_ERROR, ET_PROGRESS, ET_RESULT_CONFIG, ET_RESULT_IMAGE, ET_RESULT_VERSION };

    struct EventError {
        int retCode = -1;
        std::string errDesc;
    };
    struct EventResultConfig {
        std::string data;
    };
    struct EventResultImage {
        SpritePtr sprite;  ///< The whole picture, pivot at its centre.
        std::string localPath;
    };
    struct EventResultVersion {
        std::string data;
    };
    /// A progress event carries the fraction received, always within 0 to 1.
    using Result = std::variant<EventError, float, EventResultConfig, EventResultImage, EventResultVersion>;

    /// The requester owns its listener and holds it for as long as it wants results; the manager holds it weakly.
    using Callback = std::function<void(EventType, const Result&)>;
    using Listener = std::shared_ptr<Callback>;

    /// A queued request.
    struct TaskInfo {
        std::string uri;  ///< Lower-cased.
        std::string uriType;
        std::int64_t size = 0;  ///< Bytes expected, for the progress of a picture.
        bool cache = false;
        bool operator==(const TaskInfo&) const = default;
    };

    static constexpr int MAX_DOWNLOAD_TASK_COUNT = 8;
    static constexpr double TIMEOUT_SECONDS = 30;
    /// A picture that takes longer than this is reported to analytics.
    static constexpr double SLOW_IMAGE_SECONDS = 0.5;

    /// Kinds: "config" (from the server, cached per content version when `cache`), "local-config" and "local-version"
    /// (the cached copy, else the app package's), "image" (cached for good). A final event never comes from inside.
    void Download(const std::string& uri, std::int64_t size, const std::string& uriType, const Listener& callback,
                  bool cache);
    void SetPaused(bool value);
    /// Forgets every listener and queued request, and stops every transfer: nothing more arrives, nothing is written.
    void FlushAll();

    void InitDownloadURLIndex();
    void SwitchGate();

    /// Deletes the picture cache and the downloaded packs that lived in it.
    bool CleanImageCache();
    /// Deletes "cache-config"/uri; a failure is logged and reported.
    static void RemoveCachedConfig(const std::string& uri);
    static void RemoveCachedVersion(const std::string& uri);
    /// Deletes the copy of a "config" table of the current content version, so that the next request downloads it.
    static void RemoveVersionedConfig(const std::string& uri);

    int RunningCount() const { return static_cast<int>(workQueue.size()); }
    int QueuedCount() const { return static_cast<int>(queueTask.size()); }
    bool Paused() const { return paused; }

private:
    struct Transfer {
        std::optional<Http::Request> request;
        std::optional<TextureLoad> decode;
    };

    void OnBecomeInstance() override;

    bool registerTask(const TaskInfo& task, const Listener& callback);
    void startDownload();
    void start(const TaskInfo& task);
    void _notify(const std::string& uri, EventType type, const Result& result);
    void onNotifyError(const std::string& uri, const std::string& error);

    Transfer* running(int id);
    void finish(int id);

    Routine loadConfig(int id, TaskInfo task);
    Routine loadLocal(int id, TaskInfo task, EventType resultType);
    Routine loadImage(int id, TaskInfo task);
    Routine loadImageFromLocal(int id, TaskInfo task, std::filesystem::path file);
    Routine readFile(int id, std::filesystem::path file);
    Routine refuse(int id, std::string uri, std::string error);

    std::map<std::string, std::vector<std::weak_ptr<Callback>>> dictDownloadTask;
    std::list<TaskInfo> queueTask;
    bool paused = false;
    int curDownloadURLIndex = 0;
    int transferId = 0;
    std::map<int, Transfer> workQueue;
};
