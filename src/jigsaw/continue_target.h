#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/date.h"

/// Where the game-over Continue leads in a month of daily puzzles: to the first day up to today whose picture is not
/// done, counted among the days up to today in the month's list order.

struct DailyEntry {
    Date date;
    int idx;
};

/// The pack and photo ids of a daily picture: "daily-yyyy-MM" and "dd-idx".
std::string DailyPackId(Date date);
std::string DailyPhotoId(const DailyEntry& entry);

/// The setup screen's target index, or none when every day up to today is done (the target then stays as it was).
std::optional<int> NextDailyTarget(
    std::span<const DailyEntry> month, Date today,
    const std::function<bool(const std::string& packId, const std::string& photoId)>& done);

/// The settings panel's percent labels: "{0}%" of the value, and of the colour values about their middle of 0.5.
std::string PercentLabel(float value);
std::string ColorPercentLabel(float value);
