/*
 * Works out the daily screen's picker height, its list of visible days and the path of a month's
 * table, from the arguments alone.
 */
#include "screens/daily/daily_calendar.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/config_daily.h"

namespace DailyCalendar {

float PickerHeight(int months) {
    // Five months give 114 * 5 + 126 = 696; twelve give 1494, and thirteen would give 1608 and are
    // held at 1500.
    return std::min(MONTH_ENTRY_HEIGHT * static_cast<float>(months) + PICKER_FRAME_HEIGHT, PICKER_MAX_HEIGHT);
}

std::vector<std::shared_ptr<const ConfigDaily>> ShownDays(const std::vector<std::shared_ptr<const ConfigDaily>>& month,
                                                          Date today) {
    std::vector<std::shared_ptr<const ConfigDaily>> shown;
    for (const auto& record : month) {
        if (record->date <= today) shown.push_back(record);
    }
    return shown;
}

std::string MonthTablePath(Date month) {
    return fmt::format("daily/configs/{}-{}.txt", static_cast<int>(month.year()), static_cast<unsigned>(month.month()));
}

}  // namespace DailyCalendar
