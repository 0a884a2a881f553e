#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/date.h"

struct ConfigDaily;

/// Which days of a month the daily screen shows, and how tall its month picker is.
namespace DailyCalendar {

/// Units of one month entry, of the picker's frame, and the most that the picker grows to.
inline constexpr float MONTH_ENTRY_HEIGHT = 114;
inline constexpr float PICKER_FRAME_HEIGHT = 126;
inline constexpr float PICKER_MAX_HEIGHT = 1500;

float PickerHeight(int months);

/// The month's puzzles up to `today` (the game server's day, not the device's), in the table's order: a cell's place
/// in this list is the page that the setup screen opens for it.
std::vector<std::shared_ptr<const ConfigDaily>> ShownDays(const std::vector<std::shared_ptr<const ConfigDaily>>& month,
                                                          Date today);

/// "daily/configs/2024-3.txt": the content server's table of a month.
std::string MonthTablePath(Date month);

}  // namespace DailyCalendar
