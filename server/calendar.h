// The server's days. They turn at local midnight, since it runs on the player's own machine.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct Moment {
    static Moment Now();
    /// From now on `Now` is always this moment, in seconds since 1970-01-01 UTC: a scripted player's game then plays
    /// out the same whenever and however fast it is played. Before the server answers anybody.
    static void HoldAt(int64_t seconds);

    int64_t DayNumber() const { return day.time_since_epoch().count(); }

    int64_t seconds;  // Since 1970-01-01 UTC.
    std::chrono::sys_days day;
};

/// As in "2024-03-05".
std::string DayText(std::chrono::year_month_day day);
