#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/date.h"
#include "core/language.h"

/// The dates of daily puzzles in the player's language, so that every screen writes them alike.
struct DailyDates {
    static const std::map<Language, std::string_view> CULTURE_INFO;

    /// "3/7/2024", "7.3.2024".
    static std::string FormatShortDate(Date date);

    /// "Mar 2024", "2024年3月".
    static std::string FormatYearMonth(Date date);
};
