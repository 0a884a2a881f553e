/*
 * Builds the ids of daily pictures, uses them to find the first unfinished one, and formats
 * percent labels.
 */
#include "jigsaw/continue_target.h"

#include <fmt/format.h>
#include <cmath>

std::string DailyPackId(Date date) {
    return fmt::format("daily-{:04}-{:02}", int(date.year()), unsigned(date.month()));
}

std::string DailyPhotoId(const DailyEntry& entry) {
    return fmt::format("{:02}-{}", unsigned(entry.date.day()), entry.idx);
}

std::optional<int> NextDailyTarget(std::span<const DailyEntry> month, Date today,
                                   const std::function<bool(const std::string&, const std::string&)>& done) {
    int counter = 0;
    for (const DailyEntry& entry : month) {
        // Later days are skipped uncounted, so the result is no index into month: with today the
        // 10th and days 12, 10, 9, only the 10th done gives 1.
        if (entry.date > today) continue;
        if (!done(DailyPackId(entry.date), DailyPhotoId(entry))) return counter;
        ++counter;
    }
    return std::nullopt;
}

std::string PercentLabel(float value) {
    return fmt::format("{}%", int(std::floor(value * 100)));
}

std::string ColorPercentLabel(float value) {
    // Rounds down below the middle too: 0.496 shows -1%.
    return fmt::format("{}%", int(std::floor((value - 0.5f) * 100)));
}
