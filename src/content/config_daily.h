#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/date.h"

class JsonValue;
struct ConfigDaily;
using ConfigDailyPtr = std::shared_ptr<const ConfigDaily>;

/// A daily puzzle; the static side holds the calendar and the months loaded so far, each under its first day.
struct ConfigDaily {
    /// Sets the calendar from the login reply's "daily". Throws `JsonError` and `TableError`.
    static void LoadConfig(const JsonValue& daily);
    static Date startDate();
    static Date todayDate();
    /// The first day of every month of the calendar, the current one first.
    static const std::vector<Date>& monthList();

    /// Replaces the month's puzzles and returns them, the table's last row first. Throws `TableError`, and then changes
    /// nothing.
    static const std::vector<ConfigDailyPtr>& Load(Date monthDate, std::string_view bytes);
    /// Null for a month that is not loaded.
    static const std::vector<ConfigDailyPtr>* GetConfigs(Date monthDate);
    /// The day's last puzzle, or null.
    static ConfigDailyPtr GetConfigByDate(Date day);

    Date date = ZERO_DATE;
    int idx = 0;  ///< Among the puzzles of its day.
    std::string photo;
    std::int64_t photoSize = 0;
    std::string thumbnail;
    std::int64_t thumbnailSize = 0;
};
