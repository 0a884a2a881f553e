/*
 * Checks the lookups behind level select: from a piece-count text such as "6x6" to board size,
 * mask name and award, from solved pieces to a percentage, and from the newest navigation key to
 * the scene that back leads to. The functions keep no state between calls; an unknown input gives
 * an empty result or a fallback, depending on the function.
 */
#include "screens/levelselect/level_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "screens/levelselect/navigation.h"

namespace {

TEST(LevelTableTest, PieceCountsMakeSquareBoards) {
    ASSERT_TRUE(LevelTable::GetLevelInfo("26x26"));
    EXPECT_EQ(LevelTable::GetLevelInfo("26x26")->boardGridWidth, 26);
    EXPECT_EQ(LevelTable::GetLevelInfo("26x26")->boardGridHeight, 26);
    EXPECT_FLOAT_EQ(LevelTable::GetLevelInfo("26x26")->boardMaxScale, 3.5f);
    EXPECT_FLOAT_EQ(LevelTable::GetLevelInfo("4x4")->boardMaxScale, 1.5f);
    EXPECT_EQ(LevelTable::GetLevelInfo("14x14")->boardGridWidth, 14);
    // A size that the table does not list gives an empty result, even though its text is well
    // formed.
    EXPECT_FALSE(LevelTable::GetLevelInfo("13x13"));
    EXPECT_EQ(LevelTable::IndexOf("30x30"), 15);
    EXPECT_EQ(LevelTable::IndexOf("6x6"), 2);
    EXPECT_FALSE(LevelTable::IndexOf(""));
}

TEST(LevelTableTest, GridMaskNamesAndAwards) {
    EXPECT_EQ(LevelTable::GridMaskName("6x6", 3), "grid_6x6_leaf");
    // A shape number without a mask of its own falls back to the normal one.
    EXPECT_EQ(LevelTable::GridMaskName("6x6", 7), "grid_6x6_normal");
    EXPECT_EQ(LevelTable::GridMaskName("30x30", 4), "grid_30x30_block");
    EXPECT_EQ(LevelTable::Award("10x10", true, 2, true, 1), 80);
    EXPECT_EQ(LevelTable::Award("10x10", false, 2, true, 3), 120);
    // Award still answers with a number for a size that GetLevelInfo refuses.
    EXPECT_EQ(LevelTable::Award("13x13", true, 2, false, 3), 2);
}

TEST(LevelTableTest, EveryPieceCountAndShapeHasABakedGridMask) {
    for (const std::string_view desc : LevelTable::levelCheckList) {
        for (int shape = 0; shape < 5; ++shape) {
            // GridMaskSprite gives a path without extension, relative to the package folder.
            const std::filesystem::path file =
                std::filesystem::path(PACKAGE_DIR) / (LevelTable::GridMaskSprite(desc, shape) + ".png");
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }
}

TEST(LevelTableTest, ProgressRoundsDown) {
    // A 6 by 6 board has 36 pieces, and 17 of them are 47.2 percent.
    EXPECT_EQ(LevelTable::ProgressText(17, 6, 6), "47%");
    EXPECT_EQ(LevelTable::ProgressText(0, 6, 6), "0%");
    EXPECT_EQ(LevelTable::ProgressText(1, 30, 30), "0%");
    EXPECT_EQ(LevelTable::ProgressText(50, 10, 10), "50%");
    // A board with a side of 0 has no pieces to divide by, so there is no text.
    EXPECT_FALSE(LevelTable::ProgressText(3, 0, 6));
}

TEST(NavigationTest, BackRoadsByTheNewestKey) {
    EXPECT_EQ(Navigation::LevelSelectExit("mine"), "Mine");
    EXPECT_EQ(Navigation::LevelSelectExit("picture_set"), "PictureSet");
    EXPECT_EQ(Navigation::LevelSelectExit("world"), "World");
    EXPECT_EQ(Navigation::LevelSelectExit(std::nullopt), "World");
    EXPECT_EQ(Navigation::PictureSetBack("puzzle_store"), "PuzzleStore");
    EXPECT_EQ(Navigation::PictureSetBack("world"), "World");
    // Unlike LevelSelectExit, which falls back to World, this gives an empty result for a key it
    // has no road for.
    EXPECT_FALSE(Navigation::PictureSetBack("picture_set"));
    EXPECT_FALSE(Navigation::PictureSetBack("daily"));
    EXPECT_FALSE(Navigation::PictureSetBack(std::nullopt));
}

}  // namespace
