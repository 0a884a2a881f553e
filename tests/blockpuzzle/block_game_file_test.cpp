/*
 * Writes a saved game to the data folder and reads it into a second game, then makes a write fail
 * to see that the earlier save survives. Each test has its own platform on a temporary folder,
 * since the file functions work in its data folder.
 */
#include "blockpuzzle/block_game_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "blockpuzzle/block_game.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "support/temp_dir.h"

namespace {

class BlockGameFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformOptions options;
        options.dataDir = dir.Path();
        options.unattended = true;
        platform.emplace(options);
        Random::Seed(5);
    }

    void TearDown() override { platform.reset(); }

    static BlockGame::Dealer Singles() {
        // Draws shape 0, a single cell, each time, without a protect setting, and a cell dropped
        // is worth 7 points.
        return {[] { return 0; }, std::nullopt, 7};
    }

    TempDir dir;
    std::optional<Platform> platform;
};

TEST_F(BlockGameFileTest, ResumesAGameFromItsFile) {
    BlockGame game(Singles());
    game.Deal();
    ASSERT_TRUE(game.Drop(0, 2, 3));
    game.Advance(2.5f);
    BlockGameFile::Write("classic", game.Save());
    EXPECT_TRUE(Files::Exists(dir.Path() / "game-state-classic-8x8.txt"));

    BlockGame resumed(Singles());
    const auto text = BlockGameFile::Read("classic");
    ASSERT_TRUE(text);
    // Restore answers nullopt when it succeeds. Board, score, time and boxes then have to match:
    // one cell gives 7 points, and box 0 is empty because its piece was dropped.
    EXPECT_EQ(resumed.Restore(*text), std::nullopt);
    EXPECT_TRUE(resumed.BlockAt(2, 3));
    EXPECT_EQ(resumed.Score(), 7);
    EXPECT_FLOAT_EQ(static_cast<float>(resumed.GameTime()), 2.5f);
    EXPECT_FALSE(resumed.BoxPiece(0));
    EXPECT_TRUE(resumed.BoxPiece(1));

    BlockGameFile::Remove("classic");
    EXPECT_FALSE(BlockGameFile::Read("classic"));
    BlockGameFile::Remove("classic");  // Twice is no error.
}

TEST_F(BlockGameFileTest, AFailedWriteKeepsTheLastSave) {
    BlockGame game(Singles());
    game.Deal();
    BlockGameFile::Write("classic", game.Save());
    const auto before = BlockGameFile::Read("classic");
    // Changes the game, so that a write that got through would leave a different text from
    // `before`.
    ASSERT_TRUE(game.Drop(0, 0, 0));
    {
        // Only the rename fails, the step that would put the new text in place of the old. The
        // braces end the fault before the file is read again.
        const Files::FaultInjector fullDisk(
            [](Files::Operation operation, const Files::Path&) -> std::optional<std::errc> {
                if (operation == Files::Operation::Rename) return std::errc::no_space_on_device;
                return std::nullopt;
            });
        EXPECT_THROW(BlockGameFile::Write("classic", game.Save()), FileError);
    }
    EXPECT_EQ(BlockGameFile::Read("classic"), before);
}

}  // namespace
