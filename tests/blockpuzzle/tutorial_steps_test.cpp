/*
 * Plays each tutorial step as a player would: set up its blocks, drop its piece on the target, and
 * see the lines go.
 */
#include "blockpuzzle/tutorial_steps.h"

#include <gtest/gtest.h>

#include "blockpuzzle/block_game.h"

namespace {

struct Lines : BlockGame::Listener {
    void OnLinesFound(int count) override { found = count; }
    int found = 0;
};

TEST(TutorialSteps, EachPieceCompletesItsLinesAtItsTarget) {
    const int blocks[] = {12, 12, 24};
    const int lines[] = {2, 2, 4};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const TutorialStep& tutorial = TutorialSteps()[step];
        // The dealer draws shape 0 each time and has no protect settings, so chance plays no part.
        BlockGame game({[] { return 0; }, std::nullopt, 7});
        Lines events;
        game.SetListener(&events);
        game.SetTutorial(true);
        for (const auto& cell : tutorial.presetCells) game.PutBlock(cell.x, cell.y, tutorial.spriteIdx);
        EXPECT_EQ(std::popcount(game.Taken()), blocks[step]);
        game.SetBoxPiece(0, BlockGame::Piece{tutorial.shapeIdx, tutorial.spriteIdx});
        ASSERT_TRUE(game.Drop(0, tutorial.target.x, tutorial.target.y));
        // Read before any frame has passed, so the lines must be reported during Drop itself.
        EXPECT_EQ(events.found, lines[step]);
        for (int frame = 0; frame < 30; ++frame) game.Advance(1.0f / 60);
        EXPECT_EQ(game.Taken(), 0u);
        // Tutorial moves earn no points.
        EXPECT_EQ(game.Score(), 0);
    }
}

}  // namespace
