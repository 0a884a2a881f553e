/*
 * Checks the layout arithmetic of the grids, the daily calendar and the login award. All of it is
 * plain functions from numbers or records to values, so the tests need no scene and no shared
 * state.
 */
#include <gtest/gtest.h>

#include "content/config_daily.h"
#include "screens/bonus/login_award_look.h"
#include "screens/daily/daily_calendar.h"
#include "screens/grid_cells.h"

namespace {

TEST(GridCellsTest, CellsFitTwoOrThreeToARowAndKeepTheTemplatesShape) {
    // A width of 1010 holds two cells of 500 and 1520 holds three, with 10 between neighbours; the
    // second argument switches to three at 1320.
    EXPECT_EQ(GridCells::CellSize(1010, 1080, {500, 600}), Vec2(500, 600));
    EXPECT_EQ(GridCells::CellSize(1010, 1319, {500, 600}), Vec2(500, 600));
    EXPECT_EQ(GridCells::CellSize(1520, 1320, {500, 600}), Vec2(500, 600));
    // The entry fills the whole width, so 500 by 251 doubles to 1000 by 502, and the margin is
    // that height plus 10.
    GridCells::TopEntry entry = GridCells::EntryOnTop(1000, {500, 251});
    EXPECT_EQ(entry.size, Vec2(1000, 502));
    EXPECT_FLOAT_EQ(entry.topMargin, 512);
}

TEST(GridCellsTest, LongPackNamesAreCutAtEighteenUnits) {
    EXPECT_EQ(GridCells::CutPackName("Eighteen letters!!"), "Eighteen letters!!");
    EXPECT_EQ(GridCells::CutPackName("Nineteen letters!!!"), "Nineteen letters!!...");
    // This name has 20 characters of three bytes each in UTF-8 and keeps 18 of them, so the limit
    // does not count bytes.
    EXPECT_EQ(GridCells::CutPackName("日本の美しい風景と古い町並みの写真集です"),
              "日本の美しい風景と古い町並みの写真集...");
}

TEST(DailyCalendarTest, ThePickerGrowsWithTheMonthsUpToItsLimit) {
    EXPECT_FLOAT_EQ(DailyCalendar::PickerHeight(0), 126);
    EXPECT_FLOAT_EQ(DailyCalendar::PickerHeight(12), 1494);
    // Thirteen months would need 126 + 13 * 114 = 1608, which the limit cuts to 1500.
    EXPECT_FLOAT_EQ(DailyCalendar::PickerHeight(13), 1500);
    EXPECT_EQ(DailyCalendar::MonthTablePath(std::chrono::year(2024) / 3 / 1), "daily/configs/2024-3.txt");
}

TEST(DailyCalendarTest, DaysAfterTodayGetNoCellAndTheOthersNoGaps) {
    using namespace std::chrono;
    std::vector<std::shared_ptr<const ConfigDaily>> month;
    for (unsigned day : {20u, 19u, 18u, 18u, 17u}) {
        auto record = std::make_shared<ConfigDaily>();
        record->date = year(2024) / 3 / day;
        record->photo = std::to_string(day);
        month.push_back(record);
    }
    // The 20th and 19th drop out; both records of the 18th stay, in table order.
    auto shown = DailyCalendar::ShownDays(month, year(2024) / 3 / 18);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], month[2]);
    EXPECT_EQ(shown[1], month[3]);
    EXPECT_EQ(shown[2], month[4]);
}

TEST(LoginAwardLookTest, AdFreePlayersGetTheBoostAndNewPlayersNoAd) {
    struct Case {
        int award;
        bool adFree;
        int games;
        LoginAwardLook::Look look;
    };
    // The ad-free player sees five times the award, 100 for 20, and no ad button; a player with 0
    // games gets neither.
    const Case cases[] = {
        {20, true, 3, {100, false, true}},
        {20, false, 3, {20, true, false}},
        {20, false, 0, {20, false, false}},
    };
    for (const Case& c : cases) {
        auto look = LoginAwardLook::For(c.award, c.adFree, c.games);
        EXPECT_EQ(look.shownCoins, c.look.shownCoins);
        EXPECT_EQ(look.adButton, c.look.adButton);
        EXPECT_EQ(look.boostedClaim, c.look.boostedClaim);
    }
}

}  // namespace
