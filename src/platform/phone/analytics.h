#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json.h"

/// Analytics and crash reports. On the desktop they are JSON lines in "analytics.jsonl" in the data folder, which drops
/// its oldest lines as it fills. Main thread only.
namespace Analytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

enum class DependencyStatus { Available, Unavailable };

/// Whether the service can run. `done` is called on another thread.
void CheckDependencies(std::function<void(DependencyStatus)> done);

void SetUserId(std::string_view userId);
void LogEvent(std::string_view name, const Parameters& parameters = {});

/// Every later exception report carries the key's latest value.
void SetCustomKey(std::string_view key, std::string_view value);
void CrashLog(std::string_view message);
void LogException(std::string_view message);

/// The lines so far, oldest first. Each has "time", "type" and, once it is set, "user". An "event" adds "name" and
/// "parameters", a "log" adds "message", and an "exception" adds "message" and "keys".
std::vector<JsonValue> Records();

}  // namespace Analytics
