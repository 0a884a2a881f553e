/*
 * Checks that a record written by WriteLastGameInfo comes back unchanged from
 * ContinueRecord::Read, and how the two readers treat bad input. Read answers an absent record
 * with an empty result and a broken one with a JsonError; DoneCount gives an empty result in both
 * cases.
 */
#include "screens/continue/continue_record.h"

#include <gtest/gtest.h>

#include "platform/json.h"

namespace {

TEST(ContinueRecordTest, ReadsWhatTheGameWrote) {
    LastGameInfo written;
    written.gameType = 2;
    written.daily = DailyDate{2024, 3, 7, 1};
    written.packId = "daily-2024-03";
    written.photoId = "07-1";
    written.options = {true, false, "8x8"};
    written.shape = 3;
    written.imagePath = "/tmp/p.jpg";
    const auto read = ContinueRecord::Read(WriteLastGameInfo(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gameType, 2);
    ASSERT_TRUE(read->daily);
    EXPECT_EQ(read->daily->day, 7);
    EXPECT_EQ(read->daily->dailyIdx, 1);
    EXPECT_EQ(read->options.shardNumDesc, "8x8");
    EXPECT_TRUE(read->options.rotate);
    EXPECT_EQ(read->shape, 3);

    // The daily part is optional: a record written without it still reads, with daily left empty.
    written.daily.reset();
    EXPECT_FALSE(ContinueRecord::Read(WriteLastGameInfo(written))->daily);
}

TEST(ContinueRecordTest, EmptyIsNothingAndBadRecordsThrow) {
    EXPECT_FALSE(ContinueRecord::Read(""));
    EXPECT_FALSE(ContinueRecord::Read("null"));
    EXPECT_THROW(ContinueRecord::Read("{not json"), JsonError);
    // This text is valid JSON, so it is the missing fields that throw.
    EXPECT_THROW(ContinueRecord::Read(R"({"packId":"1","photoId":"2","gameType":0})"), JsonError);
    // Here the only flaw is that packId is a number instead of a string.
    EXPECT_THROW(ContinueRecord::Read(R"({"packId":1,"photoId":"2","gameType":0,"rotate":false,"pictureOff":false,)"
                                      R"("shardNumDesc":"4x4","shape":0,"imagePath":""})"),
                 JsonError);
}

TEST(ContinueRecordTest, DoneCountOfABoard) {
    EXPECT_EQ(ContinueRecord::DoneCount(R"({"1":[0.5,0.5,0],"done-count":17})"), 17);
    EXPECT_FALSE(ContinueRecord::DoneCount(R"({"1":[0.5,0.5,0]})"));
    EXPECT_FALSE(ContinueRecord::DoneCount("garbage"));
    EXPECT_FALSE(ContinueRecord::DoneCount("[1]"));
}

}  // namespace
