/*
 * Turns dash-separated text into a calendar day, or nothing if a part is missing or not a number.
 */
#include "core/date.h"

#include "core/strings.h"

std::optional<Date> ParseDate(std::string_view text) {
    const std::vector<std::string> parts = Strings::Split(text, '-');
    if (parts.size() < 3) return std::nullopt;
    const std::optional<int> year = Strings::ParseInt(parts[0]);
    const std::optional<int> month = Strings::ParseInt(parts[1]);
    const std::optional<int> day = Strings::ParseInt(parts[2]);
    if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
    const Date date = std::chrono::year(*year) / static_cast<unsigned>(*month) / static_cast<unsigned>(*day);
    // The range checks above let 2023-2-30 through; this one refuses it.
    if (!date.ok()) return std::nullopt;
    return date;
}
