#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Dates as a culture ("en-US", "zh-TW", ...) writes them.
namespace Dates {

/// The short date pattern, with the whole year: "3/7/2024", "7.3.2024".
std::string FormatShort(std::chrono::year_month_day date, std::string_view culture);

/// The year-month pattern, with a full month name abbreviated: "Mar 2024", "2024年3月".
std::string FormatYearMonth(std::chrono::year_month_day date, std::string_view culture);

}  // namespace Dates
