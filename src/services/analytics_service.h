#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/singleton.h"

/// Analytics events and crash reports. Until the platform's service has said that it can run, they are dropped.
class AnalyticsService : public Singleton<AnalyticsService> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// Every "-" in the name is sent as "_".
    static void LogEvent(std::string_view name, const Parameters& parameters = {});
    static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue);
    static void SetUserId(std::string_view userId);

    static void SetCustomKey(std::string_view key, std::string_view value);
    static void LogException(const std::exception& exception);
    static void CrashLog(std::string_view message);

private:
    void Start() override;
    static bool IsReady();

    // Shared with the worker thread that sets it, which may outlive this service.
    std::shared_ptr<std::atomic<bool>> ready = std::make_shared<std::atomic<bool>>(false);
};

/// What becomes of most caught exceptions: an error line in the log, and a crash report.
void LogAndReport(const std::exception& exception);
