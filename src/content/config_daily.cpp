/*
 * Keeps the calendar of daily puzzles for the current run. The login reply sets the first day,
 * today and the list of months between them; each month's table is then loaded by itself and
 * stored under the month's first day. Lookups by day go through that key, so a month has to be
 * loaded before its days can be found.
 */
#include "content/config_daily.h"

#include <fmt/core.h>
#include <algorithm>
#include <map>

#include "core/tab_reader.h"
#include "engine/per_run.h"
#include "platform/json.h"

namespace {

struct Calendar {
    std::map<Date, std::vector<ConfigDailyPtr>> monthConfigs;
    std::vector<Date> monthList;
    Date startDate = ZERO_DATE;
    Date todayDate = ZERO_DATE;
};

PerRun<Calendar> calendar;

Date ReadDay(std::string_view text) {
    const std::optional<Date> day = ParseDate(text);
    if (!day) throw TableError(fmt::format("\"{}\" is no day", text));
    return *day;
}

}  // namespace

void ConfigDaily::LoadConfig(const JsonValue& daily) {
    calendar->startDate = ReadDay(daily["start"].AsString());
    calendar->todayDate = ReadDay(daily["today"].AsString());
    // Counted first, since stepping month by month past the last year that a date can hold would wrap round and
    // never end.
    const std::chrono::year_month first = calendar->startDate.year() / calendar->startDate.month();
    const std::chrono::year_month last = calendar->todayDate.year() / calendar->todayDate.month();
    // Both end months count: a start on 15 November and a today of 3 February are 3 months apart
    // and give 4 entries, February first after the reversal. A start in a later month than today
    // gives zero or less, and so an empty list.
    const int count = static_cast<int>((last - first).count()) + 1;
    std::vector<Date> months;
    months.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int month = 0; month < count; ++month)
        months.push_back(FirstOfMonth(calendar->startDate) + std::chrono::months(month));
    std::ranges::reverse(months);
    calendar->monthList = std::move(months);
}

Date ConfigDaily::startDate() {
    return calendar->startDate;
}

Date ConfigDaily::todayDate() {
    return calendar->todayDate;
}

const std::vector<Date>& ConfigDaily::monthList() {
    return calendar->monthList;
}

const std::vector<ConfigDailyPtr>& ConfigDaily::Load(Date monthDate, std::string_view bytes) {
    const TabReader table = TabReader::Load(bytes);
    std::vector<ConfigDailyPtr> days;
    std::string previousDate;
    int idx = 0;
    for (int row = 0; row < table.Count(); ++row) {
        ConfigDaily daily;
        const std::string dateText = table.ReadString(row, "date");
        // Numbers the rows of one day from 0: dates A, A, B get 0, 1, 0. Only neighbouring rows
        // are compared, so the rows of a day must stand together in the table.
        idx = row > 0 && dateText == previousDate ? idx + 1 : 0;
        previousDate = dateText;
        daily.date = ReadDay(dateText);
        daily.idx = idx;
        daily.photo = table.ReadString(row, "photo");
        daily.photoSize = table.ReadLong(row, "size");
        daily.thumbnail = table.ReadString(row, "thumbnail");
        daily.thumbnailSize = table.ReadLong(row, "thumbnail_size");
        days.push_back(std::make_shared<const ConfigDaily>(std::move(daily)));
    }
    // Puts a day's highest `idx` first, which `GetConfigByDate` relies on.
    std::ranges::reverse(days);
    // Reached only when every row was read, so a bad table leaves the month's earlier puzzles
    // alone. Loading the month again changes the vector behind references handed out before.
    return calendar->monthConfigs[monthDate] = std::move(days);
}

const std::vector<ConfigDailyPtr>* ConfigDaily::GetConfigs(Date monthDate) {
    const auto found = calendar->monthConfigs.find(monthDate);
    return found == calendar->monthConfigs.end() ? nullptr : &found->second;
}

ConfigDailyPtr ConfigDaily::GetConfigByDate(Date day) {
    const std::vector<ConfigDailyPtr>* month = GetConfigs(FirstOfMonth(day));
    if (!month) return nullptr;
    // The first match is the day's last table row, since `Load` stored the rows reversed.
    const auto found = std::ranges::find(*month, day, &ConfigDaily::date);
    return found == month->end() ? nullptr : *found;
}
