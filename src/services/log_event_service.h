#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "services/event_log_batch.h"

class Routine;

/// The game's own event log: events are queued, packed into batches at most once a second, compressed when that
/// pays, and posted to one of several collectors; a failed body is posted again, to the next collector, once the hold
/// that its failure began has ended.
class LogEventService : public Singleton<LogEventService> {
public:
    using Parameters = EventLogBatch::Parameters;

    static constexpr std::size_t contentSizeThreshold = 102400;  ///< UTF-16 units of text per batch.
    static constexpr std::size_t requestQueueMaxLen = 16384;
    static constexpr int MAX_REPOSTS_PER_CHECK = 10;
    static constexpr float BATCH_INTERVAL_SECONDS = 1;
    static constexpr float FAILED_POST_HOLD_SECONDS = 3;
    static constexpr double TIMEOUT_SECONDS = 30;

    /// Dropped unless the configuration document has switched the log on.
    static void LogEvent(const std::string& eventName, std::optional<Parameters> parameters = std::nullopt);

    /// Throws `std::out_of_range` for an empty list, which leaves the service as it was.
    void Init(bool enabled, std::vector<std::string> apis, int sizeThreshold, float ratioThreshold);

    std::size_t QueuedEvents() const { return logQueue.size(); }
    std::size_t QueuedBodies() const { return requestQueue.size(); }
    const std::string& Api() const { return api; }

private:
    struct RequestItem {
        std::string data;
        bool gzip = false;
    };

    void OnBecomeInstance() override;
    void Update(float seconds) override;

    void queue(EventLogBatch::Item item);
    /// Whether a failed post still holds every post back.
    bool held() const;
    bool retryStep();
    void batchStep();
    Routine postLog(std::string body, bool gzip);

    bool initialized = false;
    std::string uuid;
    bool serviceEnabled = true;
    std::string api;
    std::vector<std::string> apiList;
    int curAPIIndex = 0;
    int compressSizeThreshold = 1024;
    float compressRatioThreshold = 0.3f;
    std::deque<EventLogBatch::Item> logQueue;
    std::deque<RequestItem> requestQueue;
    std::optional<float> lastUpdateTime;
    std::optional<float> holdEnd;  ///< Engine time until which a failed post holds back every post.
};
