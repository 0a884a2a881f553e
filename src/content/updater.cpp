/*
 * Refreshes cached files in the background with coroutines that poll one HTTP request at a time,
 * frame by frame. The version document comes first, then each listed table; nothing is applied
 * here, only stored through saveConfig. A failed request ends its own routine quietly, so the
 * earlier copy stays and the next download still runs.
 */
#include "content/updater.h"

#include "content/cache_paths.h"
#include "core/const.h"
#include "core/global_store.h"
#include "core/strings.h"
#include "engine/routines/routine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/analytics_service.h"

// The downloader and the title screen both build the name here, so that what one stores is what
// the other reads or removes.
std::string VersionDocumentName() {
    return "s2-version-" + CachePaths::Normalize(Const::APP_CHANNEL) + ".json";
}

void Updater::CheckUpate() {
    StartRoutine(checkUpdate());
}

Routine Updater::checkUpdate() {
    Log::Debug("check update...");
    co_await WaitSeconds(START_DELAY_SECONDS);
    co_await downloadVersion();
    for (const Task& task : configUpdateTasks) co_await startPacksConfigUpdate(task);
}

Routine Updater::downloadVersion() {
    const std::string address =
        Strings::ReplaceAll(Settings::Current().VersionBootstrapURL, "{0}", CachePaths::Normalize(Const::APP_CHANNEL));
    Log::Debug("download version: {}", address);
    Http::Request request = Http::Get(address, {.timeoutSeconds = 0});
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) co_return;
    try {
        // Only the syntax is checked here: an error page sent with success must not replace a good copy.
        (void)JsonValue::Parse(request.Body());
    } catch (const std::exception& exception) {
        LogAndReport(exception);
        co_return;
    }
    saveConfig(request.Body(), VersionDocumentName());
}

// The task is taken by value, so the coroutine keeps its own copy while it is suspended. The body
// is stored as received; requestPacksConfig finds out whether it loads.
Routine Updater::startPacksConfigUpdate(Task task) {
    const std::string address = GlobalStore::Instance->DownloadURL + task.uri;
    Log::Debug("download config: {}", address);
    Http::Request request = Http::Get(address, {.timeoutSeconds = 0});
    while (!request.IsDone()) co_await NextFrame();
    if (!request.Succeeded()) co_return;
    saveConfig(request.Body(), task.uri);
}

bool Updater::saveConfig(const std::string& data, const std::string& uri) {
    Log::Debug("save config: {}", uri);
    std::filesystem::path path;
    try {
        path = CachePaths::ConfigFile(uri);
        Files::Write(path, data);
        return true;
    } catch (const std::exception& exception) {
        Log::Error("save config to {} failed. {}", path.string(), exception.what());
        AnalyticsService::LogException(exception);
        // An empty path means that ConfigFile itself threw, so there is no file to remove.
        // Otherwise a half-written one may remain.
        if (!path.empty()) {
            try {
                Files::Remove(path);
            } catch (const std::exception&) {
                // The file was never there, or is already gone.
            }
        }
        return false;
    }
}
