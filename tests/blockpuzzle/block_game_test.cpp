/*
 * Drives the block puzzle's rules without a screen: a scripted dealer decides the shapes, Advance
 * moves the time on and a Recorder keeps what the game reports. Lines vanish cell by cell over
 * several steps, so a move's score arrives only when its last cell has gone. Many tests therefore
 * drop a piece, run some time and then compare. Points are 7 for each cell dropped, plus 7 for
 * each cell cleared times the number of lines.
 */
#include "blockpuzzle/block_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/shape_catalogue.h"
#include "platform/json.h"
#include "platform/random.h"

namespace {

constexpr float FRAME = 1.0f / 60;

struct Recorder : BlockGame::Listener {
    void OnPieceDealt(int box) override { dealt.push_back(box); }
    void OnPieceFitTested(int box, bool fits) override { grey[box] = !fits; }
    void OnLinesFound(int count) override { lines.push_back(count); }
    // Keeps the cell as one number, so (6, 1) becomes 14.
    void OnBlockRemoved(int tx, int ty, const BlockGame::Block&) override { removed.push_back(tx + ty * 8); }
    void OnMoveScored(const BlockGame::MoveScore& score) override { scores.push_back(score); }
    void OnGameOver() override { ++gameOvers; }
    void OnTutorialDeal() override { ++tutorialDeals; }
    void OnMagnetDone() override { ++magnetDone; }

    std::vector<int> dealt, lines, removed;
    std::vector<BlockGame::MoveScore> scores;
    bool grey[BlockGame::BOX_COUNT]{};
    int gameOvers = 0, tutorialDeals = 0, magnetDone = 0;
};

// Draws shapes in turn from a list, so that a test knows what it is dealt.
BlockGame::Dealer Scripted(std::vector<int> shapes, std::optional<ConfigShapeProbabilities::Protect> protect = {}) {
    // The position is shared, so copies of the dealer's function go on through the list instead of
    // each starting anew. The list repeats: {1, 0} gives 1, 0, 1, 0 and so on.
    auto next = std::make_shared<std::size_t>(0);
    return {[shapes, next] { return shapes[(*next)++ % shapes.size()]; }, protect, 7};
}

class BlockGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Seed(7);
        // A test that assigns a new game has to set the listener again, as the new one starts
        // without it.
        game.SetListener(&events);
    }

    void Run(float seconds) {
        // Goes in frames rather than one long step, so removals come due one after another as in
        // play.
        for (float t = 0; t < seconds; t += FRAME) game.Advance(FRAME);
    }

    void FillRowBut(int ty, std::initializer_list<int> gaps) {
        for (int tx = 0; tx < 8; ++tx) {
            if (std::find(gaps.begin(), gaps.end(), tx) == gaps.end()) game.PutBlock(tx, ty, 1);
        }
    }

    // Declared before the game, so it outlives the game that reports to it.
    Recorder events;
    BlockGame game{Scripted({9, 0, 2})};
};

TEST_F(BlockGameTest, DealsThreePiecesOnlyWhenEveryBoxIsEmpty) {
    game.Deal();
    EXPECT_EQ(game.BoxPiece(0)->shapeIdx, 9);
    EXPECT_EQ(game.BoxPiece(1)->shapeIdx, 0);
    EXPECT_EQ(game.BoxPiece(2)->shapeIdx, 2);
    EXPECT_EQ(game.Turn(), 1);

    ASSERT_TRUE(game.Drop(1, 0, 0));
    // Two boxes still hold pieces, so this deals nothing: the turn stays 1 and three deals remain
    // on record.
    game.Deal();
    EXPECT_EQ(game.Turn(), 1);
    EXPECT_EQ(events.dealt.size(), 3u);
}

TEST_F(BlockGameTest, ScoresADropThatClearsNothingAtOnce) {
    game.Deal();
    ASSERT_TRUE(game.Drop(0, 2, 2));
    ASSERT_EQ(events.scores.size(), 1u);
    // Shape 9 is a bar of three: 3 * 7 = 21.
    EXPECT_EQ(events.scores[0].points, 21);
    EXPECT_EQ(game.Score(), 21);
    EXPECT_TRUE(game.NeedSave());
    EXPECT_FALSE(game.Drop(0, 5, 5)) << "the box is empty now";
    EXPECT_FALSE(game.Drop(1, 2, 2)) << "the cell is taken";
}

TEST_F(BlockGameTest, ClearsALineBlockByBlockAndScoresAfterTheLast) {
    FillRowBut(0, {5, 6, 7});
    game.Deal();
    ASSERT_TRUE(game.Drop(0, 5, 0));  // The bar of three completes the bottom row.
    EXPECT_EQ(events.lines, std::vector<int>{1});
    EXPECT_TRUE(events.scores.empty());
    EXPECT_TRUE(game.BlockAt(0, 0)) << "removals begin on a later step";

    game.Advance(FRAME);
    EXPECT_EQ(events.removed, std::vector<int>{0});
    // The eight cells go 0.05 s apart, so the last is still there after 0.3 s and gone after 0.4
    // s.
    Run(0.3f);
    EXPECT_TRUE(events.scores.empty()) << "the last cell goes 0.35 s after the first";
    Run(0.1f);
    ASSERT_EQ(events.scores.size(), 1u);
    EXPECT_EQ(events.scores[0].clearCount, 8);
    // 3 dropped cells and 8 cleared in one line: 3 * 7 + 8 * 1 * 7 = 77.
    EXPECT_EQ(events.scores[0].points, 77);
    EXPECT_EQ(game.Taken(), 0u);
}

TEST_F(BlockGameTest, CountsACellWhereARowCrossesAColumnOnce) {
    // A row and a column that lack only (0, 0) and (0, 1)..., completed together by a standing bar of two at (0, 0).
    game = BlockGame(Scripted({8}));
    game.SetListener(&events);
    FillRowBut(0, {0});
    for (int ty = 2; ty < 8; ++ty) game.PutBlock(0, ty, 1);
    game.Deal();
    ASSERT_TRUE(game.Drop(0, 0, 0));
    EXPECT_EQ(events.lines, std::vector<int>{2});
    Run(0.5f);
    ASSERT_EQ(events.scores.size(), 1u);
    // 8 cells of the row and 8 of the column, less the one they share.
    EXPECT_EQ(events.scores[0].clearCount, 15);
    EXPECT_EQ(events.scores[0].points, 2 * 7 + 15 * 2 * 7);
}

TEST_F(BlockGameTest, ALateRemovalNeverTakesABlockPlacedSince) {
    // Row 1 and column 6 clear together; their crossing (6, 1) goes with the column after 0.05 s, while the row's
    // removal of it comes at 0.3 s. A block dropped there in between is the player's and stays.
    game = BlockGame(Scripted({0}));
    game.SetListener(&events);
    // Row 1 and column 6 each lack only their crossing, which the single cell of the first drop
    // fills.
    FillRowBut(1, {6});
    for (int ty = 0; ty < 8; ++ty) {
        if (ty != 1) game.PutBlock(6, ty, 1);
    }
    game.SetBoxPiece(0, BlockGame::Piece{0, 1});
    game.SetBoxPiece(1, BlockGame::Piece{0, 1});
    ASSERT_TRUE(game.Drop(0, 6, 1));
    // Long enough for the column to take the crossing at 0.05 s, too short for the row to reach it
    // at 0.3 s.
    Run(0.1f);
    ASSERT_FALSE(game.BlockAt(6, 1));
    ASSERT_TRUE(game.Drop(1, 6, 1));
    Run(0.5f);
    EXPECT_TRUE(game.BlockAt(6, 1));
    ASSERT_EQ(events.scores.size(), 2u);
    EXPECT_EQ(events.scores[0].points, 7) << "the second drop, which clears nothing, is done first";
    EXPECT_EQ(events.scores[1].clearCount, 15);
    EXPECT_EQ(events.scores[1].points, 7 + 15 * 2 * 7);
}

TEST_F(BlockGameTest, WaitsForPendingRemovalsBeforeJudgingTheGame) {
    // The first move's row and column are still vanishing when the second move, which completes nothing, ends. The
    // bar of five fits nowhere then, but it will fit on the cleared row: the game goes on.
    game = BlockGame(Scripted({0}));
    game.SetListener(&events);
    for (int ty = 0; ty < 8; ++ty) {
        for (int tx = 0; tx < 8; ++tx) {
            // Leaves (0, 0), whose filling completes row 0 and column 0, and a hole of 2 x 2. One
            // cell dropped in that hole completes nothing.
            const bool gap = (tx == 0 && ty == 0) || ((tx == 5 || tx == 6) && (ty == 5 || ty == 6));
            if (!gap) game.PutBlock(tx, ty, 1);
        }
    }
    game.SetBoxPiece(0, BlockGame::Piece{0, 1});
    game.SetBoxPiece(1, BlockGame::Piece{0, 1});
    game.SetBoxPiece(2, BlockGame::Piece{13, 1});
    ASSERT_TRUE(game.Drop(0, 0, 0));
    game.Advance(FRAME);
    ASSERT_TRUE(game.Drop(1, 5, 5));
    // The first move still waits for its removals, so the only score so far is the second's.
    EXPECT_EQ(events.scores.size(), 1u) << "only the second move is done";
    // Outlasts the removals. Judging earlier would end the game with the bar of five unplaceable,
    // while the cleared row has room for it.
    Run(0.6f);
    EXPECT_EQ(events.gameOvers, 0);
    EXPECT_FALSE(game.IsGameOver());
    EXPECT_FALSE(events.grey[2]);
}

TEST_F(BlockGameTest, UsesTheProtectSearchWhenTheChanceIsCertain) {
    // The scripted draw yields nothing but shape 1, so a single cell in box 0 can only come from
    // the protect search.
    game = BlockGame(Scripted({1}, ConfigShapeProbabilities::Protect{0, 100, 0, 100, 100, 0}));
    FillRowBut(0, {6});
    game.Deal();
    EXPECT_EQ(game.BoxPiece(0)->shapeIdx, 0) << "the single cell fills the gap";
    EXPECT_NE(game.BoxPiece(1)->shapeIdx, 0) << "one deal places its protect pieces on its own board";

    // The next deal skips the shapes just dealt.
    const int first = game.BoxPiece(0)->shapeIdx, second = game.BoxPiece(1)->shapeIdx,
              third = game.BoxPiece(2)->shapeIdx;
    for (int box = 0; box < 3; ++box) game.SetBoxPiece(box, std::nullopt);
    game.Deal();
    for (int box = 0; box < 3; ++box) {
        const int shape = game.BoxPiece(box)->shapeIdx;
        EXPECT_NE(shape, first);
        EXPECT_NE(shape, second);
        EXPECT_NE(shape, third);
    }
}

TEST_F(BlockGameTest, RedrawsAPieceThatFitsNowhereOnce) {
    game = BlockGame(Scripted({1, 0}));
    game.SetListener(&events);
    for (int ty = 0; ty < 8; ++ty) FillRowBut(ty, {ty});  // A diagonal of holes: no 3 x 3 fits.
    // Each box draws shape 1, finds no room and draws again, getting the single cell, which fits a
    // hole. Three boxes use up 1, 0, 1, 0, 1, 0.
    game.Deal();
    for (int box = 0; box < 3; ++box) EXPECT_EQ(game.BoxPiece(box)->shapeIdx, 0);
}

TEST_F(BlockGameTest, TheMagnetPullsColumnsDownAndClearsTheBottomRow) {
    // One block in each column, at height 3 or 5, so that after the fall they fill row 0.
    for (int tx = 0; tx < 8; ++tx) game.PutBlock(tx, tx % 2 == 0 ? 3 : 5, 2);
    game.SetBoxPiece(0, BlockGame::Piece{1, 0});
    ASSERT_TRUE(game.CanMagnetSave());
    const auto falls = game.UseMagnet();
    ASSERT_EQ(falls.size(), 8u);
    EXPECT_EQ(falls[0].fromTy, 3);
    EXPECT_EQ(falls[0].toTy, 0);
    // The board changes within UseMagnet; only the clearing of the full row and its score wait for
    // time to pass.
    EXPECT_EQ(game.Taken(), CellMask::Row(0)) << "the board is final at once";
    EXPECT_TRUE(game.AlreadyReborn());
    EXPECT_FALSE(game.Drop(0, 0, 2)) << "no drop while the magnet works";

    Run(0.25f);
    Run(0.5f);
    ASSERT_EQ(events.scores.size(), 1u);
    EXPECT_EQ(events.scores[0].dropCount, 0);
    // Nothing was dropped, so only the clearing counts: 8 cells in one line at 7 points.
    EXPECT_EQ(events.scores[0].points, 8 * 7);
    EXPECT_EQ(events.magnetDone, 1);
    EXPECT_TRUE(game.NeedSave());
    EXPECT_EQ(game.BoxPiece(0)->shapeIdx, 1) << "the revive deals nothing";
}

TEST_F(BlockGameTest, AMagnetThatMovesNothingStillEndsItsWork) {
    // No gaps, so the row is full already. PutBlock clears nothing by itself, and the row stays
    // until the magnet's work removes it.
    FillRowBut(0, {});
    game.SetBoxPiece(0, BlockGame::Piece{1, 0});
    const auto falls = game.UseMagnet();
    for (const auto& fall : falls) EXPECT_EQ(fall.fromTy, fall.toTy);
    // Even without a fall the work has to run to its end, or the listener would never hear of it
    // and the row would remain.
    Run(0.8f);
    EXPECT_EQ(events.magnetDone, 1);
    EXPECT_EQ(game.Taken(), 0u);
    EXPECT_FALSE(game.IsGameOver());
}

TEST_F(BlockGameTest, TutorialsDealThemselvesAndScoreNothing) {
    game.SetTutorial(true);
    FillRowBut(0, {0});
    game.SetBoxPiece(0, BlockGame::Piece{0, 6});
    // Completes the bottom row, which in a normal game would score; here it leads to a tutorial
    // deal instead.
    ASSERT_TRUE(game.Drop(0, 0, 0));
    Run(0.5f);
    EXPECT_EQ(game.Score(), 0);
    EXPECT_TRUE(events.scores.empty());
    EXPECT_EQ(events.tutorialDeals, 1);
    EXPECT_FALSE(game.NeedSave());
    EXPECT_EQ(game.Taken(), 0u) << "lines still clear";
}

TEST_F(BlockGameTest, AutosavesEveryFifteenSecondsWhenAMoveWaits) {
    game.Deal();
    // These 16 seconds don't count towards the next save, or the 14.9 after the drop would already
    // be enough.
    EXPECT_FALSE(game.TickAutosave(16)) << "nothing to save yet";
    ASSERT_TRUE(game.Drop(0, 0, 0));
    EXPECT_FALSE(game.TickAutosave(14.9f));
    // 14.9 + 0.2 passes the fifteen seconds.
    EXPECT_TRUE(game.TickAutosave(0.2f));
    // Saving settles the waiting move, so a further 16 seconds ask for nothing.
    game.Save();
    EXPECT_FALSE(game.TickAutosave(16));
}

}  // namespace
