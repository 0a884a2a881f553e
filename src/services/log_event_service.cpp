/*
 * Queues game events, packs them into batches and posts these to one of several collectors. New
 * events and failed bodies wait in two separate queues. Both Update and a new event call retryStep
 * first, and batchStep sends new text only if that returned true. postLog runs on over several
 * frames; when it fails, it starts the hold, moves to the next collector and puts the body back in
 * the queue. Events logged before Init has succeeded are dropped.
 */
#include "services/log_event_service.h"

#include <stdexcept>

#include "core/const.h"
#include "core/saved_game_data.h"
#include "engine/frame_time.h"
#include "engine/routines/routine.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/prefs_store.h"
#include "platform/random.h"
#include "services/analytics_service.h"

namespace {

constexpr const char* UUID_KEY = "ls-uuid";
constexpr const char* INDEX_KEY = "CurLogServiceAPIIndex";

}  // namespace

void LogEventService::OnBecomeInstance() {
    // Created only when absent, so later runs send the same id.
    if (!PrefsStore::HasKey(UUID_KEY)) PrefsStore::SetString(UUID_KEY, NewGuid());
    uuid = PrefsStore::GetString(UUID_KEY);
}

void LogEventService::Init(bool enabled, std::vector<std::string> apis, int sizeThreshold, float ratioThreshold) {
    if (apis.empty()) throw std::out_of_range("the event log has no collector");
    compressRatioThreshold = ratioThreshold;
    compressSizeThreshold = sizeThreshold;
    apiList = std::move(apis);
    serviceEnabled = enabled;
    if (!PrefsStore::HasKey(INDEX_KEY)) {
        // Devices spread over the collectors from their first run on.
        PrefsStore::SetInt(INDEX_KEY, Random::Range(0, static_cast<int>(apiList.size())));
    }
    int index = PrefsStore::GetInt(INDEX_KEY);
    // The stored index may stem from a longer list: 4 falls back to 0 when only 3 collectors are
    // left.
    if (index < 0 || static_cast<std::size_t>(index) >= apiList.size()) index = 0;
    curAPIIndex = index;
    api = apiList[static_cast<std::size_t>(index)];
    initialized = true;
}

void LogEventService::LogEvent(const std::string& eventName, std::optional<Parameters> parameters) {
    if (Instance) Instance->queue({eventName, std::move(parameters)});
}

void LogEventService::queue(EventLogBatch::Item item) {
    if (!initialized || !serviceEnabled) return;
    // Past the limit the oldest events are dropped first, so a long time offline costs old events
    // rather than new ones.
    logQueue.push_back(std::move(item));
    while (logQueue.size() > requestQueueMaxLen) logQueue.pop_front();
    if (retryStep()) batchStep();
}

void LogEventService::Update(float) {
    if (initialized && serviceEnabled && retryStep()) batchStep();
}

bool LogEventService::held() const {
    return holdEnd && Time::Now() < *holdEnd;
}

// True means that new batches may go out. With 3 bodies waiting, three reposts start and the
// fourth pass normally finds the queue empty and returns true; with 10 or more, ten start and the
// result is false, so new text waits for a later check.
bool LogEventService::retryStep() {
    if (!serviceEnabled || !Device::IsOnline() || held()) return false;
    try {
        for (int i = 0; i < MAX_REPOSTS_PER_CHECK; ++i) {
            if (requestQueue.empty()) return true;
            RequestItem item = std::move(requestQueue.front());
            requestQueue.pop_front();
            StartRoutine(postLog(std::move(item.data), item.gzip));
        }
        return false;
    } catch (const std::exception& exception) {
        LogAndReport(exception);
        return true;
    }
}

void LogEventService::batchStep() {
    if (!serviceEnabled) return;
    // Empty until a batch has been sent, so the first one need not wait out the interval.
    if (lastUpdateTime && Time::Now() - *lastUpdateTime < BATCH_INTERVAL_SECONDS) return;
    try {
        const EventLogBatch::Sender sender{Device::Model(), Device::Name(), Const::APP_CHANNEL, uuid,
                                           SavedGameData::Instance->playerId};
        std::string text = EventLogBatch::Take(logQueue, sender, contentSizeThreshold);
        if (text.empty()) return;
        auto [body, gzip] = EventLogBatch::Encode(std::move(text), compressSizeThreshold, compressRatioThreshold);
        StartRoutine(postLog(std::move(body), gzip));
        // Reached only when a batch was started; a check that finds no events returns earlier and
        // does not restart the interval.
        lastUpdateTime = Time::Now();
    } catch (const std::exception& exception) {
        LogAndReport(exception);
    }
}

Routine LogEventService::postLog(std::string body, bool gzip) {
    Http::Fields headers{{"Content-Type", "application/octet-stream"}};
    if (gzip) headers.emplace_back("Content-Encoding", "gzip");
    // `body` is passed without a move because a failure puts it back in the queue further down.
    Http::Request request =
        Http::Post(api + "log_event", body, {.headers = headers, .timeoutSeconds = TIMEOUT_SECONDS});
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) co_return;
    // A collector that is down or refusing would otherwise get the body again in the very next frame, and the log a
    // line per frame: a failure holds every post for a while, and the posts that fail meanwhile say nothing new.
    if (!held()) Log::Error("{}", request.Error());
    // Each failure sets the hold anew, so posts already under way can lengthen it: failures at
    // 10.0 and 11.0 seconds hold until 14.0, not 13.0.
    holdEnd = Time::Now() + FAILED_POST_HOLD_SECONDS;
    if (!apiList.empty()) {
        // Wraps around: with 3 collectors, index 2 is followed by (2 + 1) % 3 = 0. Saving it lets
        // the next run start at that collector.
        curAPIIndex = static_cast<int>((static_cast<std::size_t>(curAPIIndex) + 1) % apiList.size());
        api = apiList[static_cast<std::size_t>(curAPIIndex)];
        PrefsStore::SetInt(INDEX_KEY, curAPIIndex);
    }
    requestQueue.push_back({std::move(body), gzip});
    while (requestQueue.size() > requestQueueMaxLen) requestQueue.pop_front();
}
