/*
 * Checks which daily puzzle the continue action picks, and the percent texts of the settings. The
 * search gets its knowledge of solved puzzles through a callback, so a plain set of "pack/photo"
 * names stands for the save data here.
 */
#include "jigsaw/continue_target.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace std::chrono;

TEST(ContinueTarget, DailyContinueCountsOnlyDaysUpToTodayAndStopsAtTheFirstUndone) {
    const Date today = 2024y / May / 3d;
    // The list runs newest first, as the month's table gives it; days after today are passed over uncounted.
    const std::vector<DailyEntry> month{{2024y / May / 5d, 0},
                                        {2024y / May / 3d, 1},
                                        {2024y / May / 3d, 0},
                                        {2024y / May / 2d, 0},
                                        {2024y / May / 1d, 0}};
    std::set<std::string> done{"daily-2024-05/03-1"};
    auto isDone = [&](const std::string& pack, const std::string& photo) { return done.contains(pack + "/" + photo); };
    // The answer counts from 0 among the entries up to today, not in the whole list. The entry of
    // 5 May takes no number, the solved one of 3 May is 0, and the next one is 1.
    EXPECT_EQ(NextDailyTarget(month, today, isDone), 1);
    done.insert({"daily-2024-05/03-0", "daily-2024-05/02-0"});
    EXPECT_EQ(NextDailyTarget(month, today, isDone), 3);
    done.insert("daily-2024-05/01-0");
    EXPECT_EQ(NextDailyTarget(month, today, isDone), std::nullopt);
}

TEST(ContinueTarget, SettingsLabels) {
    EXPECT_EQ(PercentLabel(0.25f), "25%");
    EXPECT_EQ(PercentLabel(1), "100%");
    // The colour label starts at a value of 0.5, which reads 0%, so 1 reads 50%.
    EXPECT_EQ(ColorPercentLabel(1), "50%");
    EXPECT_EQ(ColorPercentLabel(0.5f), "0%");
}

}  // namespace
