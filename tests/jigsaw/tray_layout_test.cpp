/*
 * Tests the arithmetic of the tray: how pieces are shared between its rows, where slots lie and
 * which slot a released piece falls into. The row functions change the TrayRows they are given, so
 * the checks read the rows after the call. The measuring functions return values, with nullopt
 * where no size, content or slot exists. Tray y runs downward as negative numbers.
 */
#include "jigsaw/tray_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numeric>

#include "platform/random.h"

namespace {

std::vector<int> Numbers(int from, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

TEST(TrayLayout, TwoRowsDifferByOneAtMostAndSurplusPiecesKeepTheirOrder) {
    struct Case {
        int row0;
        int row1;
        size_t balanced0;
        size_t balanced1;
    };
    // Row 0 gets the odd piece: 35 + 0 becomes 18 + 17, and so does 17 + 18.
    for (const Case c : {Case{36, 0, 18, 18}, {35, 0, 18, 17}, {17, 18, 18, 17}, {18, 16, 17, 17}, {0, 5, 3, 2}}) {
        TrayRows rows{Numbers(0, c.row0), Numbers(100, c.row1)};
        BalanceRows(rows, 2);
        EXPECT_EQ(rows[0].size(), c.balanced0) << c.row0 << "+" << c.row1;
        EXPECT_EQ(rows[1].size(), c.balanced1) << c.row0 << "+" << c.row1;
    }
    TrayRows rows{Numbers(0, 17), Numbers(100, 18)};
    BalanceRows(rows, 2);
    EXPECT_EQ(rows[0].back(), 117);  // The last of row 1 moved to the end of row 0.
    rows = {Numbers(0, 18), Numbers(100, 16)};
    BalanceRows(rows, 2);
    EXPECT_EQ(rows[1].back(), 17);

    // With a single row shown nothing moves to the second.
    rows = {Numbers(0, 3), Numbers(100, 0)};
    BalanceRows(rows, 1);
    EXPECT_EQ(rows[0].size(), 3u);
}

TEST(TrayLayout, SwitchingToOneRowKeepsRowZeroFirst) {
    TrayRows rows{std::vector{1, 2}, std::vector{3}};
    MergeRows(rows);
    EXPECT_THAT(rows[0], testing::ElementsAre(1, 2, 3));
    EXPECT_TRUE(rows[1].empty());
}

TEST(TrayLayout, ShuffleKeepsEveryPieceAndSpreadsThemOverTheRows) {
    // The fixed seed repeats the same order in each run. The last check needs this, since a
    // shuffle may also return the starting order.
    Random::Seed(7);
    TrayRows rows{Numbers(0, 30), Numbers(30, 5)};
    ShuffleTray(rows, 2);
    std::vector<int> all = rows[0];
    all.insert(all.end(), rows[1].begin(), rows[1].end());
    EXPECT_EQ(rows[0].size(), 18u);
    EXPECT_THAT(all, testing::UnorderedElementsAreArray(Numbers(0, 35)));
    EXPECT_NE(all, Numbers(0, 35));
}

TEST(TrayLayout, SlotsSizesAndTheTraysPlace) {
    EXPECT_EQ(TraySlotSize(0), 240);
    EXPECT_EQ(TraySlotSize(4), 124);
    EXPECT_EQ(TraySlotSize(5), std::nullopt);
    EXPECT_EQ(TraySlotCentre(0, 0, 240), Vec2(10 + 2 + 120, -(30 + 2 + 120)));
    // Each slot brings a margin of 2, so three of them precede the centre of slot 2: 10 + 6 + 200
    // + 50 = 266.
    EXPECT_EQ(TraySlotCentre(2, 1, 100), Vec2(10 + 6 + 200 + 50, -(30 + 4 + 100 + 50)));
    EXPECT_FLOAT_EQ(TrayOffset(1, 4, 124), 356);
    EXPECT_FLOAT_EQ(TrayOffset(2, 0, 240), 0);

    TrayRows rows{Numbers(0, 10), {}};
    EXPECT_FLOAT_EQ(*TrayContentWidth(rows, 1, 100, 500), TraySlotCentre(9, 0, 100).x + 52);
    // Two pieces end at 164 + 52 = 216, short of the 1000 given, so the width is held at 1000 + 4.
    // The ten above need 1032, more than their 500.
    EXPECT_FLOAT_EQ(*TrayContentWidth({Numbers(0, 2), {}}, 1, 100, 1000), 1004);
    EXPECT_EQ(TrayContentWidth({}, 2, 100, 1000), std::nullopt);
}

TEST(TrayLayout, AReleasedPieceFallsIntoTheRowAndSlotUnderIt) {
    const float s = 200;
    struct Case {
        Vec2 at;
        int shown;
        std::optional<int> row;
        int index;
    };
    // The index follows (x - 2) / 200 rounded to the nearest: 101 gives 0.495 and slot 0, 102
    // gives 0.5 and slot 1, 500 gives 2.49 and slot 2.
    const Case cases[] = {
        {{2, -30 - s - 10}, 2, 1, 0},       // the band of the second row, first slot
        {{2 + s / 2 - 1, -40}, 2, 0, 0},    // last point of the first slot
        {{2 + s / 2, -40}, 2, 0, 1},        // the next one
        {{500, -30 - 5 * s}, 2, 1, 2},      // below the last row, which reaches down without limit
        {{500, -30 - s - 5}, 1, 0, 2},      // one row shown: it reaches down too
        {{50, -20}, 2, std::nullopt, 0},    // above the first row
        {{-200, -40}, 2, std::nullopt, 0},  // left of the first slot
    };
    for (const Case& c : cases) {
        const std::optional<TraySlot> slot = TraySlotUnder(c.at, c.shown, s);
        // ASSERT ends the test on a mismatch, so the row below is read only when it holds a value.
        ASSERT_EQ(slot.has_value(), c.row.has_value()) << c.at.x << "," << c.at.y;
        if (slot) {
            EXPECT_EQ(slot->row, *c.row) << c.at.x << "," << c.at.y;
            EXPECT_EQ(slot->index, c.index) << c.at.x << "," << c.at.y;
        }
    }
}

TEST(TrayLayout, TheBannerTakesWhatTheNavigationBarLeaves) {
    EXPECT_FLOAT_EQ(BannerSpace(0, 0, 1), 50);
    EXPECT_FLOAT_EQ(BannerSpace(320, 40, 2), 50 - 20);
    // 200 exceeds the 50 there is, and the result stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(BannerSpace(160, 200, 1), 0);
}

}  // namespace
