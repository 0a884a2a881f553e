/*
 * Checks the small records around a jigsaw game: the clock text, the tray order, the menus'
 * last-game files, the coin award and the time of the next autosave. The written JSON is compared
 * as exact text, so a renamed or moved member fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jigsaw/autosave_deadline.h"
#include "jigsaw/game_records.h"
#include "platform/json.h"

namespace {

TEST(GameRecords, TheClockReadsInMinutesAndFromTheFirstHourInHours) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"}, {59.99f, "00:59"}, {75.9f, "01:15"}, {3600, "01:00:00"}, {3725, "01:02:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimeString(seconds), text) << seconds;
}

TEST(GameRecords, TheTrayOrderTradesPlacesAndStopsWherePositionsRunOut) {
    std::vector<int> row{10, 20, 30, 40};
    // Each wanted piece trades places with the one at its position: 30 swaps with 10, and then 10
    // already lies at position 2.
    EXPECT_EQ(ApplyTrayOrder(row, std::vector{30, 99, 10}), std::nullopt);
    EXPECT_THAT(row, testing::ElementsAre(30, 20, 10, 40));  // 99 is on the board: position 1 keeps its piece.

    row = {10, 20};
    const std::optional<std::string> error = ApplyTrayOrder(row, std::vector{20, 1, 2, 10});
    ASSERT_TRUE(error);
    // The order has four positions for two pieces. That is an error, but the trade made before it
    // stays.
    EXPECT_THAT(row, testing::ElementsAre(20, 10));

    const TrayOrder order = ReadTrayOrder(WriteTrayOrder("1-2-4-4-False-False.txt", std::vector{3, 10000}));
    EXPECT_EQ(order.key, "1-2-4-4-False-False.txt");
    EXPECT_THAT(*order.order, testing::ElementsAre(3, 10000));
    // A missing order is a valid answer, while a missing key throws.
    EXPECT_EQ(ReadTrayOrder(R"({"key":"k"})").order, std::nullopt);
    EXPECT_THROW(ReadTrayOrder(R"({"order":[1]})"), JsonError);
}

TEST(GameRecords, RecordsForTheMenusKeepTheirMembersInOrder) {
    EXPECT_EQ(LastParamKey("12", "3"), "last-param-12-3.txt");
    EXPECT_EQ(WriteLastParam({true, false, "10x10"}), R"({"rotate":true,"pictureOff":false,"shardNumDesc":"10x10"})");
    LastGameInfo info{2, DailyDate{2024, 5, 17, 1}, "daily-2024-05", "17-1", {false, true, "6x6"}, 3, "/p.jpg"};
    EXPECT_EQ(WriteLastGameInfo(info),
              R"({"gameType":2,"year":2024,"month":5,"day":17,"dailyIdx":1,"packId":"daily-2024-05","photoId":"17-1",)"
              R"("rotate":false,"pictureOff":true,"shardNumDesc":"6x6","shape":3,"imagePath":"/p.jpg"})");
    // The date members exist only for a daily game; without one they are left out of the file.
    info.daily.reset();
    EXPECT_FALSE(JsonValue::Parse(WriteLastGameInfo(info)).Has("year"));
}

TEST(GameRecords, CoinAwardMultipliesTheBaseByTheOptionsFactors) {
    // An option that is off leaves its factor out: 2 and 3 do not count here, while both count in
    // 40 * 2 * 3 = 240.
    EXPECT_EQ(CoinAward(10, false, 2, false, 3), 10);
    EXPECT_EQ(CoinAward(170, true, 2, false, 1), 340);
    EXPECT_EQ(CoinAward(40, true, 2, true, 3), 240);
}

TEST(AutosaveDeadline, APendingDeadlineIsNeverMoved) {
    AutosaveDeadline deadline;
    deadline.Request(5, 10, false);  // a drop
    // This request alone would fall due at 9, but the first one, due at 5 + 10 = 15, stands.
    deadline.Request(8, 1, false);   // a lock 3 s later
    EXPECT_FALSE(deadline.Due(14.9f, false));
    EXPECT_TRUE(deadline.Due(15.1f, false));
    deadline.Clear();
    EXPECT_FALSE(deadline.Due(20, false));
    deadline.Request(20, 1, false);
    EXPECT_TRUE(deadline.Due(21.1f, false));
    // The flag holds the save back even though its time has passed.
    EXPECT_FALSE(deadline.Due(21.1f, true));

    AutosaveDeadline solved;
    solved.Request(1, 1, true);
    EXPECT_FALSE(solved.Pending());
}

}  // namespace
