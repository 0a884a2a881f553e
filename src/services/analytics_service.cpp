/*
 * Passes events, user data and errors on to analytics once a dependency check has found it
 * available. Start launches the check, whose answer sets a shared atomic flag; until then, or
 * without an instance, the static calls drop what they are given rather than queue it.
 */
#include "services/analytics_service.h"

#include "core/strings.h"
#include "platform/log.h"
#include "platform/phone/analytics.h"

void AnalyticsService::Start() {
    // The check answers on a worker thread, which may outlive this service: it holds its own share of the flag.
    Analytics::CheckDependencies([ready = ready](Analytics::DependencyStatus status) {
        if (status == Analytics::DependencyStatus::Available) {
            ready->store(true);
        } else {
            Log::Error("Analytics cannot run on this device");
        }
    });
}

bool AnalyticsService::IsReady() {
    return Instance && Instance->ready->load();
}

void AnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
    // Hyphens in the event name become underscores, so "level-up" is sent as "level_up"; parameter
    // names and values go through unchanged.
    if (IsReady()) Analytics::LogEvent(Strings::ReplaceAll(name, "-", "_"), parameters);
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                std::string_view parameterValue) {
    LogEvent(name, Parameters{{std::string(parameterName), std::string(parameterValue)}});
}

void AnalyticsService::SetUserId(std::string_view userId) {
    if (IsReady()) Analytics::SetUserId(userId);
}

void AnalyticsService::SetCustomKey(std::string_view key, std::string_view value) {
    if (IsReady()) Analytics::SetCustomKey(key, value);
}

void AnalyticsService::LogException(const std::exception& exception) {
    if (IsReady()) Analytics::LogException(exception.what());
}

void AnalyticsService::CrashLog(std::string_view message) {
    if (IsReady()) Analytics::CrashLog(message);
}

void LogAndReport(const std::exception& exception) {
    // Logged first and unconditionally, so the message reaches the log even when analytics is not
    // ready and the report is dropped.
    Log::Error("{}", exception.what());
    AnalyticsService::LogException(exception);
}
