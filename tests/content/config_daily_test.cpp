#include "content/config_daily.h"

#include <gmock/gmock.h>

#include "platform/json.h"

namespace {

using std::chrono::year;

std::vector<Date> MonthsOf(const char* start, const char* today) {
    ConfigDaily::LoadConfig(JsonValue::Object({{"start", start}, {"today", today}}));
    return ConfigDaily::monthList();
}

TEST(DailyCalendar, ListsTheMonthsFromTodaysBackToTheFirst) {
    EXPECT_THAT(MonthsOf("2023-11-05", "2024-01-30"),
                testing::ElementsAre(year(2024) / 1 / 1, year(2023) / 12 / 1, year(2023) / 11 / 1));
    EXPECT_THAT(MonthsOf("2024-05-20", "2024-05-02"), testing::ElementsAre(year(2024) / 5 / 1));
    EXPECT_THAT(MonthsOf("2024-06-01", "2024-05-02"), testing::IsEmpty());
}

// Stepping a month at a time past the last year that a date holds once wrapped round and never ended.
TEST(DailyCalendar, EndsInTheLastYearThatADateCanHold) {
    EXPECT_THAT(MonthsOf("32767-11-01", "32767-12-31"),
                testing::ElementsAre(year(32767) / 12 / 1, year(32767) / 11 / 1));
}

}  // namespace
