/*
 * Fetches tables and pictures from the network, the cache or the package and reports to listeners.
 * A request adds its listener to the list of its lower-cased path and puts a task at the front of
 * the queue. A started task gets an id, an entry in `workQueue` and a routine that waits frame by
 * frame, looking its entry up again after each wait. The routine removes the entry and then
 * notifies, which drops the listener list and starts queued tasks. Network failures also switch
 * the download gate. `FlushAll` empties the containers, and the routines end silently.
 */
#include "content/download_manager.h"

#include <algorithm>
#include <cmath>

#include "content/cache_paths.h"
#include "content/download_progress.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/frame_time.h"
#include "engine/routines/routine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/main_queue.h"
#include "services/analytics_service.h"
#include "services/gate_rotation.h"
#include "ui/utils.h"

namespace {

// Reading the saved index and moving to the next gate must use the same key, or a switch would be
// forgotten at the next start.
constexpr const char* GATE_INDEX_KEY = "CurDownloadURLIndex";

}  // namespace

void DownloadManager::OnBecomeInstance() {}

void DownloadManager::Download(const std::string& uri, std::int64_t size, const std::string& uriType,
                               const Listener& callback, bool cache) {
    // Lower-casing comes first, so requests that differ only in case share one listener list.
    const TaskInfo task{CachePaths::Normalize(uri), uriType, size, cache};
    const bool hadList = registerTask(task, callback);
    // A path that already has a list is not started from here: its pending task will answer the
    // new listener too.
    if (!hadList && !paused) startDownload();
}

bool DownloadManager::registerTask(const TaskInfo& task, const Listener& callback) {
    auto found = dictDownloadTask.find(task.uri);
    const bool hadList = found != dictDownloadTask.end();
    if (hadList) {
        // An equal task still waiting moves to the front. Asking for a, b, c and a again while
        // paused leaves the queue as a, c, b, since the newest request is served first.
        const auto same = std::find(queueTask.begin(), queueTask.end(), task);
        if (same != queueTask.end()) queueTask.erase(same);
    } else {
        found = dictDownloadTask.emplace(task.uri, std::vector<std::weak_ptr<Callback>>{}).first;
    }
    queueTask.push_front(task);
    // Only a weak pointer is kept, so the caller must hold the listener for as long as it wants
    // events. A null callback still leaves a list, which marks the path as pending.
    if (callback) found->second.push_back(callback);
    return hadList;
}

// Pausing holds back new starts only; transfers already running go on and report.
void DownloadManager::SetPaused(bool value) {
    paused = value;
    if (!paused) startDownload();
}

void DownloadManager::startDownload() {
    // The running count grows with each start, so one call fills about half of the free slots; later results start
    // the rest.
    for (int i = 0; i < MAX_DOWNLOAD_TASK_COUNT - RunningCount() && !queueTask.empty(); ++i) {
        // Copied, because `pop_front` destroys the element.
        const TaskInfo task = queueTask.front();
        queueTask.pop_front();
        start(task);
    }
}

void DownloadManager::start(const TaskInfo& task) {
    if (task.uriType != "config" && task.uriType != "local-config" && task.uriType != "local-version" &&
        task.uriType != "image") {
        return;
    }
    // A fresh id for each transfer means that a routine waking after `FlushAll` finds no entry,
    // and not one that belongs to a later transfer.
    const int id = ++transferId;
    // The entry must exist before the routine starts, since the routines use `running(id)` without
    // a check until their first wait.
    workQueue.emplace(id, Transfer{});
    if (task.uriType == "config") {
        StartRoutine(loadConfig(id, task));
    } else if (task.uriType == "local-config") {
        StartRoutine(loadLocal(id, task, ET_RESULT_CONFIG));
    } else if (task.uriType == "local-version") {
        StartRoutine(loadLocal(id, task, ET_RESULT_VERSION));
    } else {
        StartRoutine(loadImage(id, task));
    }
}

// Null tells a routine that its transfer was dropped. The pointer must not be kept across a wait
// or a notification, as either can let the entry go.
DownloadManager::Transfer* DownloadManager::running(int id) {
    const auto found = workQueue.find(id);
    return found == workQueue.end() ? nullptr : &found->second;
}

// Called before the listeners are notified, so that the slot is free for whatever they or the
// queue start next.
void DownloadManager::finish(int id) {
    workQueue.erase(id);
}

Routine DownloadManager::refuse(int id, std::string uri, std::string error) {
    // Even a refusal arrives in a later frame: no final event ever comes from inside `Download`.
    co_await NextFrame();
    if (!running(id)) co_return;
    finish(id);
    Log::Error("refused {}. {}", uri, error);
    onNotifyError(uri, error);
}

// Leaves the finished request in the entry for the caller, who must check `running(id)` again: the
// wait also ends when the transfer is dropped.
Routine DownloadManager::readFile(int id, std::filesystem::path file) {
    running(id)->request.emplace(Http::GetFile(std::move(file)));
    while (running(id) && !running(id)->request->IsDone()) co_await NextFrame();
}

Routine DownloadManager::loadConfig(int id, TaskInfo task) {
    std::filesystem::path cached;
    bool useCache = false;
    // Carries the error out of the handler, because `co_await` is not allowed inside a `catch`
    // block.
    std::optional<std::string> refused;
    try {
        // The cache path is checked before anything is fetched, so that a path that would leave the cache costs
        // nothing.
        if (task.cache) cached = CachePaths::VersionedConfigFile(task.uri, GlobalStore::Instance->ConfigVersion);
        // The file name contains the content version, so a new version misses the old copies and
        // fetches the table again.
        useCache = task.cache && Files::Exists(cached);
    } catch (const FileError& error) {
        refused = error.what();
    }
    if (refused) {
        co_await refuse(id, task.uri, *refused);
        co_return;
    }
    if (useCache) {
        co_await readFile(id, cached);
        Transfer* transfer = running(id);
        if (!transfer) co_return;
        // Moved out first, since `finish` destroys the entry together with its request.
        Http::Request request = std::move(*transfer->request);
        finish(id);
        if (request.Succeeded()) {
            _notify(task.uri, ET_RESULT_CONFIG, EventResultConfig{request.TakeBody()});
        } else {
            Log::Error("read config {} failed. {}", task.uri, request.Error());
            onNotifyError(task.uri, request.Error());
        }
        co_return;
    }

    std::string url = GlobalStore::Instance->DownloadURL + task.uri;
    if (task.cache) url += "?ver=" + Http::Escape(GlobalStore::Instance->ConfigVersion);
    running(id)->request.emplace(Http::Get(url, {.timeoutSeconds = TIMEOUT_SECONDS}));
    while (running(id) && !running(id)->request->IsDone()) co_await NextFrame();
    Transfer* transfer = running(id);
    if (!transfer) co_return;
    Http::Request request = std::move(*transfer->request);
    finish(id);
    if (!request.Succeeded()) {
        // Only a failed network transfer changes the gate; a failed read of a cached file above
        // does not.
        SwitchGate();
        onNotifyError(task.uri, request.Error());
        co_return;
    }
    std::string data = request.TakeBody();
    if (task.cache) {
        try {
            Files::Write(cached, data);
        } catch (const FileError& error) {
            // A copy that cannot be stored costs only a later fetch, so the listeners still get
            // the data.
            Log::Error("save config to {} failed. {}", cached.string(), error.what());
        }
    }
    _notify(task.uri, ET_RESULT_CONFIG, EventResultConfig{std::move(data)});
}

// The result type chooses only the event under which the text is delivered; finding and reading
// the file is the same for both.
Routine DownloadManager::loadLocal(int id, TaskInfo task, EventType resultType) {
    std::filesystem::path file;
    std::optional<std::string> refused;
    try {
        file = CachePaths::ConfigFile(task.uri);
        // A copy in the cache folder wins over the one shipped in the package.
        if (!Files::Exists(file)) file = CachePaths::PackagedFile(task.uri);
    } catch (const FileError& error) {
        refused = error.what();
    }
    if (refused) {
        co_await refuse(id, task.uri, *refused);
        co_return;
    }
    co_await readFile(id, file);
    Transfer* transfer = running(id);
    if (!transfer) co_return;
    Http::Request request = std::move(*transfer->request);
    finish(id);
    if (!request.Succeeded()) {
        onNotifyError(task.uri, request.Error());
    } else if (resultType == ET_RESULT_VERSION) {
        _notify(task.uri, ET_RESULT_VERSION, EventResultVersion{request.TakeBody()});
    } else {
        _notify(task.uri, ET_RESULT_CONFIG, EventResultConfig{request.TakeBody()});
    }
}

Routine DownloadManager::loadImageFromLocal(int id, TaskInfo task, std::filesystem::path file) {
    running(id)->decode.emplace(Utils::LoadCompressedFile(file));
    while (running(id) && !running(id)->decode->IsDone()) co_await NextFrame();
    Transfer* transfer = running(id);
    if (!transfer) co_return;
    TextureLoad decode = std::move(*transfer->decode);
    // The slot is freed before the result is examined, so both outcomes below notify with the
    // entry gone.
    finish(id);
    if (!decode.Result()) {
        // A damaged copy would fail every later request: it goes, so that the next request fetches the picture.
        Log::Error("read image {} failed. {}", file.string(), decode.Error());
        try {
            Files::Remove(file);
        } catch (const FileError& error) {
            Log::Error("{}", error.what());
        }
        onNotifyError(task.uri, decode.Error());
        co_return;
    }
    _notify(task.uri, ET_RESULT_IMAGE, EventResultImage{Sprite::Create(decode.Result()), file.string()});
}

Routine DownloadManager::loadImage(int id, TaskInfo task) {
    std::filesystem::path file;
    std::optional<std::string> refused;
    try {
        file = CachePaths::ImageFile(task.uri);
    } catch (const FileError& error) {
        refused = error.what();
    }
    if (refused) {
        co_await refuse(id, task.uri, *refused);
        co_return;
    }
    if (Files::Exists(file)) {
        // The inner routine takes over the same id, including its `finish` and its notification,
        // so nothing may follow here.
        co_await loadImageFromLocal(id, task, file);
        co_return;
    }

    const float started = Time::Now();
    running(id)->request.emplace(
        Http::Get(GlobalStore::Instance->DownloadURL + task.uri, {.timeoutSeconds = TIMEOUT_SECONDS}));
    while (true) {
        Transfer* transfer = running(id);
        if (!transfer) co_return;
        if (transfer->request->IsDone()) break;
        // A progress listener may call `FlushAll`, which destroys the entry. `transfer` is
        // therefore not touched after this call but looked up anew in the next round.
        _notify(task.uri, ET_PROGRESS, DownloadProgress(transfer->request->BytesReceived(), task.size));
        co_await NextFrame();
    }
    // No check is needed: nothing has waited or notified since the loop found the entry.
    Http::Request request = std::move(*running(id)->request);
    running(id)->request.reset();
    if (request.Succeeded()) {
        // Decoding on a worker keeps the frame free; a body that is no picture (an error page sent with success)
        // counts as a failed transfer and is never stored.
        running(id)->decode.emplace(Utils::LoadCompressed(request.Body()));
        while (running(id) && !running(id)->decode->IsDone()) co_await NextFrame();
        if (!running(id)) co_return;
    }
    // Stays empty when the request failed, so the test below must ask `Succeeded()` before it
    // touches `decode`.
    std::optional<TextureLoad> decode = std::move(running(id)->decode);
    finish(id);
    if (!request.Succeeded() || !decode->Result()) {
        const std::string error = request.Succeeded() ? "not a picture: " + decode->Error() : request.Error();
        Log::Error("download image {} failed. {}", task.uri, error);
        // A body that is no picture changes the gate just as a failed transfer does.
        SwitchGate();
        onNotifyError(task.uri, error);
        co_return;
    }
    // Covers the transfer and the decoding together, as the clock was read before the request.
    const double seconds = Time::Now() - started;
    if (seconds > SLOW_IMAGE_SECONDS) {
        AnalyticsService::LogEvent("download_img",
                                   {{"name", task.uri}, {"time", std::to_string(DurationSection(seconds))}});
    }
    // Written on a worker: a large picture's write and flush would hold the frame. The file appears whole or not at
    // all, so a request that comes meanwhile fetches it again at worst.
    MainQueue::RunOnWorker([file, bytes = request.TakeBody()] {
        try {
            Files::Write(file, bytes);
        } catch (const FileError& error) {
            Log::Error("save image to {} failed. {}", file.string(), error.what());
        }
    });
    // The worker may not have written the file yet, so a listener cannot count on finding it at
    // this path at once.
    _notify(task.uri, ET_RESULT_IMAGE, EventResultImage{Sprite::Create(decode->Result()), file.string()});
}

// Failures all carry the code -1; only the text tells them apart.
void DownloadManager::onNotifyError(const std::string& uri, const std::string& error) {
    _notify(uri, ET_ERROR, EventError{-1, error});
}

void DownloadManager::_notify(const std::string& uri, EventType type, const Result& result) {
    // A copy is walked, because a callback may request or flush and so change the stored list.
    // Listeners in the copy are still called after such a flush, if they are alive.
    std::vector<std::weak_ptr<Callback>> listeners;
    const auto found = dictDownloadTask.find(uri);
    if (found != dictDownloadTask.end()) {
        listeners = found->second;
        // A listener that asks again for the same path from its callback starts a new list and a new transfer.
        if (type != ET_PROGRESS) dictDownloadTask.erase(found);
    }
    for (const auto& weak : listeners) {
        // Locking keeps the listener alive during its own call, even if its owner lets go of it
        // meanwhile. Listeners already gone are skipped.
        const Listener listener = weak.lock();
        if (!listener) continue;
        try {
            (*listener)(type, result);
        } catch (const std::exception& exception) {
            // Caught for each listener, so that one that throws does not keep the event from the
            // others or stop the queue.
            LogAndReport(exception);
        }
    }
    // A failure frees its slot as a result does: a request queued behind failing transfers would otherwise wait
    // until some other request came, and its loading mark would neither fail nor try again.
    if (type != ET_PROGRESS && !paused) startDownload();
}

// Listeners are not told: their lists go first, and no final event follows for the dropped
// requests.
void DownloadManager::FlushAll() {
    dictDownloadTask.clear();
    queueTask.clear();
    // Dropping a request cancels its transfer; each routine finds its entry gone and ends without a word.
    workQueue.clear();
}

void DownloadManager::InitDownloadURLIndex() {
    GlobalStore& store = *GlobalStore::Instance;
    curDownloadURLIndex = GateRotation::SavedIndex(GATE_INDEX_KEY, store.DownloadURLGates.size());
    // Without gates the URL stays as it was set elsewhere.
    if (!store.DownloadURLGates.empty()) store.DownloadURL = store.DownloadURLGates[curDownloadURLIndex];
}

// Affects requests made from now on; a running transfer keeps the URL it was built with.
void DownloadManager::SwitchGate() {
    GlobalStore& store = *GlobalStore::Instance;
    if (store.DownloadURLGates.empty()) return;
    curDownloadURLIndex = GateRotation::Next(GATE_INDEX_KEY, curDownloadURLIndex, store.DownloadURLGates.size());
    store.DownloadURL = store.DownloadURLGates[curDownloadURLIndex];
    GateRotation::ReportSwitch(curDownloadURLIndex);
}

bool DownloadManager::CleanImageCache() {
    try {
        Files::RemoveFolder(Files::DataDir() / CachePaths::IMAGE_FOLDER);
        // The saved game is told only when the removal reports success, so that its record of
        // downloaded packs follows the disk.
        if (Files::RemoveFolder(Files::DataDir() / "downloaded_packs")) {
            SavedGameData::Instance->OnDownloadedPacksCleared();
        }
        return true;
    } catch (const std::exception& exception) {
        AnalyticsService::LogException(exception);
        // False does not mean that nothing was removed: the image folder may be gone when the
        // second removal throws.
        return false;
    }
}

void DownloadManager::RemoveCachedConfig(const std::string& uri) {
    try {
        if (!Files::Remove(Files::Join(Files::DataDir() / CachePaths::CONFIG_FOLDER, uri))) {
            // A missing copy is treated as a failure and reported by the handler below, but
            // nothing reaches the caller.
            throw FileError("no cached copy of " + uri);
        }
    } catch (const std::exception& exception) {
        LogAndReport(exception);
    }
}

void DownloadManager::RemoveCachedVersion(const std::string& uri) {
    Log::Debug("delete cached version file.");
    RemoveCachedConfig(uri);
}

void DownloadManager::RemoveVersionedConfig(const std::string& uri) {
    try {
        // Removes the copy of the current version only. The result is ignored, so a missing copy
        // passes silently, unlike in `RemoveCachedConfig`.
        Files::Remove(CachePaths::VersionedConfigFile(uri, GlobalStore::Instance->ConfigVersion));
    } catch (const std::exception& exception) {
        LogAndReport(exception);
    }
}
