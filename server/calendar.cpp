/*
 * Turns the system clock, or the moment set by HoldAt, into a local calendar day, and writes days
 * as text.
 */
#include "calendar.h"

#include <fmt/core.h>

#include <ctime>
#include <optional>

namespace {

std::optional<std::time_t>& Held() {
    static std::optional<std::time_t> held;
    return held;
}

}  // namespace

Moment Moment::Now() {
    const std::time_t now = Held() ? *Held() : std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    return {now, std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday};
}

void Moment::HoldAt(int64_t seconds) {
    Held() = static_cast<std::time_t>(seconds);
}

std::string DayText(std::chrono::year_month_day day) {
    return fmt::format("{}-{:02}-{:02}", int{day.year()}, unsigned{day.month()}, unsigned{day.day()});
}
