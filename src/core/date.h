#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// A day of the calendar, without a time zone.
using Date = std::chrono::year_month_day;

/// What a date holds before it is set.
inline constexpr Date ZERO_DATE = std::chrono::year(1) / 1 / 1;

constexpr Date FirstOfMonth(Date date) {
    return date.year() / date.month() / 1;
}

/// Reads "2024-3-5" or "2024-03-05"; further parts are ignored. Nothing for a day that does not exist.
std::optional<Date> ParseDate(std::string_view text);
