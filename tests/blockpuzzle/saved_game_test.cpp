/*
 * Checks that a game written by Save comes back through Restore unchanged, and that a damaged file
 * still gives up what can be read from it. A simple bot plays seeded games to reach many different
 * states; at intervals the file is compared with the live game and then restored into a second
 * one. Other tests build a state by hand with PutBlock and SetBoxPiece, or feed Restore
 * hand-written JSON. Restore only puts the state back, and ResumeRestored then sets waiting clears
 * going.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/block_game.h"
#include "blockpuzzle/shape_catalogue.h"
#include "platform/json.h"
#include "platform/random.h"

namespace {

constexpr float FRAME = 1.0f / 60;

BlockGame::Dealer Weighted() {
    // Weights like a real list: small pieces often, large ones seldom.
    static const int weights[ShapeCatalogue::COUNT] = {8, 2, 6, 2, 2, 2, 2, 8, 8, 6, 6, 4, 4, 2, 2, 5, 5, 5, 5,
                                                       4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2};
    return {[] {
                int total = 0;
                for (const int w : weights) total += w;
                // Walks the table, taking each weight off r until r falls inside one. With r = 9,
                // shape 0 takes 8, and the remaining 1 is below the weight 2 of shape 1, so shape
                // 1 is drawn.
                int r = Random::Range(0, total);
                for (int i = 0; i < ShapeCatalogue::COUNT; ++i) {
                    if (r < weights[i]) return i;
                    r -= weights[i];
                }
                return 0;
            },
            ConfigShapeProbabilities::Protect{2, 60, 5, 10, 50, 3}, 8};
}

std::string BoardText(const BlockGame& game) {
    std::string text;
    // Goes from the top row down so that a failed comparison prints the boards the right way up.
    // Each sprite index takes one character, which reads as a digit for 0 to 9.
    for (int ty = 7; ty >= 0; --ty) {
        for (int tx = 0; tx < 8; ++tx) {
            const auto block = game.BlockAt(tx, ty);
            text += block ? static_cast<char>('0' + block->spriteIdx) : '.';
        }
        text += '\n';
    }
    return text;
}

// The file's own view of a game, to hold against the game it came from.
void ExpectFileMatches(const JsonValue& file, const BlockGame& game) {
    EXPECT_EQ(file["score"].AsInt(), game.Score());
    EXPECT_EQ(file["turn"].AsInt(), game.Turn());
    for (int ty = 0; ty < 8; ++ty) {
        for (int tx = 0; tx < 8; ++tx) {
            const auto block = game.BlockAt(tx, ty);
            // The file stores rows first, so y comes before x, and marks a free cell with -1.
            ASSERT_EQ(file["board"][ty][tx].AsInt(), block ? block->spriteIdx : -1) << tx << "," << ty;
        }
    }
    for (int box = 0; box < 3; ++box) {
        const JsonValue& candidate = file["candidate_" + std::to_string(box)];
        const auto& piece = game.BoxPiece(box);
        // An empty box is still written, as an object without a shape. The assertion stops here on
        // a mismatch, before the members of a missing piece are read.
        ASSERT_EQ(candidate.Has("shape"), piece.has_value());
        if (piece) {
            EXPECT_EQ(candidate["shape"].AsInt(), piece->shapeIdx);
            EXPECT_EQ(candidate["sprite"].AsInt(), piece->spriteIdx);
        }
    }
}

// A simple player: the first box whose piece fits goes to the first place where it fits, a few frames apart, so
// that moves overlap with the clears of earlier ones.
bool PlayOneMove(BlockGame& game) {
    for (int box = 0; box < 3; ++box) {
        if (!game.BoxPiece(box)) continue;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Drop is itself the test of whether the piece fits, so a refused drop must leave
                // the game as it was for the next try.
                if (game.Drop(box, x, y)) return true;
            }
        }
    }
    return false;
}

TEST(SavedGame, WritesTheKeysInTheirOrder) {
    Random::Seed(1);
    BlockGame game(Weighted());
    game.Deal();
    const JsonValue file = game.Save();
    std::vector<std::string> keys;
    for (const auto& [key, value] : file.Members()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"width", "height", "board", "score", "time", "candidate_0", "candidate_1",
                                              "candidate_2", "turn"}));
    // No time has passed in this game, yet the time must be written as a real and not as a whole
    // number.
    EXPECT_TRUE(file["time"].IsReal());
}

TEST(SavedGame, BotGamesAgreeWithTheirFilesAndResumeExactly) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        BlockGame game(Weighted());
        game.Deal();
        int frames = 0;
        // The limit is 72,000 frames, 20 minutes of game time, so that a game that does not end
        // fails below instead of hanging the test.
        while (!game.IsGameOver() && frames < 60 * 60 * 20) {
            // The order of the conditions matters: the bot moves on each seventh frame only, and
            // the end of the game is looked for only when no move was found and no removals are
            // pending, since cells about to be emptied may still make room for a piece.
            if (frames % 7 == 0 && !PlayOneMove(game) && !game.RemovalsPending()) game.CheckGameOver();
            game.Advance(FRAME);
            ++frames;
            // As 97 is 13 * 7 + 6, each save falls one frame earlier in the bot's cycle of seven
            // than the save before, so files are also taken in the middle of clears. The final
            // state is saved as well.
            if (frames % 97 == 0 || game.IsGameOver()) {
                const JsonValue file = game.Save();
                ExpectFileMatches(file, game);

                BlockGame resumed(Weighted());
                ASSERT_EQ(resumed.Restore(file.ToJson()), std::nullopt);
                EXPECT_EQ(BoardText(resumed), BoardText(game));
                EXPECT_EQ(resumed.Score(), game.Score());
                EXPECT_EQ(resumed.Turn(), game.Turn());
                EXPECT_DOUBLE_EQ(resumed.GameTime(), game.GameTime());
                for (int box = 0; box < 3; ++box) EXPECT_EQ(resumed.BoxPiece(box), game.BoxPiece(box));
                // The expectations above do not stop the test, so this ends it at the first bad
                // save rather than repeating the failure for later frames and seeds.
                if (::testing::Test::HasFailure()) return;
            }
        }
        EXPECT_TRUE(game.IsGameOver()) << "a bot that places first-fit fills the board within 20 minutes";
        EXPECT_GT(game.Score(), 0);
    }
}

TEST(SavedGame, ResumesWithTheLinesThatASaveDuringAClearHeld) {
    Random::Seed(3);
    BlockGame game(Weighted());
    // PutBlock fills the bottom row without a drop, so the full line is still standing when the
    // game is saved, just as in a save made during a clear.
    for (int tx = 0; tx < 8; ++tx) game.PutBlock(tx, 0, 4);
    // A piece in a box that fits the emptied board is what lets the game go on after the clear.
    game.SetBoxPiece(0, BlockGame::Piece{13, 1});
    const std::string text = game.Save().ToJson();

    BlockGame resumed(Weighted());
    ASSERT_EQ(resumed.Restore(text), std::nullopt);
    resumed.ResumeRestored();
    // The removal takes time, so frames must pass before the board is looked at; 40 of them are
    // two thirds of a second.
    for (int frame = 0; frame < 40; ++frame) resumed.Advance(FRAME);
    EXPECT_EQ(resumed.Taken(), 0u);
    // Eight cleared blocks at 7 points each; nothing was dropped, so no drop points are added.
    EXPECT_EQ(resumed.Score(), 8 * 7);
    EXPECT_FALSE(resumed.IsGameOver());
    EXPECT_EQ(resumed.BoxPiece(0)->shapeIdx, 13);
}

TEST(SavedGame, KeepsWhatADamagedFileHeldBeforeTheDamage) {
    // The board holds two blocks, sprites 0 and 1 in the bottom row, which is why most cases below
    // expect 2 blocks.
    const std::string board = "[" + std::string(R"([0,1,-1,-1,-1,-1,-1,-1],)") +
                              R"([-1,-1,-1,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1],)"
                              R"([-1,-1,-1,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1],[-1,-1,-1,-1,-1,-1,-1,-1],)"
                              R"([-1,-1,-1,-1,-1,-1,-1,-1]])";
    // The tail is pasted straight after the time, so one that is not empty must begin with a
    // comma.
    auto file = [&](std::string tail) {
        return R"({"width":8,"height":8,"board":)" + board + R"(,"score":120,"time":37.5)" + tail + "}";
    };
    // What Restore should leave behind, with error telling whether it reports a problem. The other
    // values are checked in either case, because an error does not mean that nothing was restored.
    struct Case {
        std::string name;
        std::string text;
        bool error;
        int score;
        int blocks;
        std::vector<bool> boxes;
        int turn;
    };
    // A missing turn or a box without its sprite is no error and reads as 0 or empty, but a
    // missing candidate or a shape of 37 is reported. Score and turn fall back to 0 when refused.
    // In the case with a cell as text, the sprites 1 and 2, 4, and 5 survive from three rows,
    // which makes 4 blocks. A board 10 wide keeps its first 8 columns.
    const std::vector<Case> cases = {
        {"whole",
         file(R"(,"candidate_0":{"shape":3,"sprite":2},"candidate_1":{},"candidate_2":{},"turn":9)"),
         false,
         120,
         2,
         {true, false, false},
         9},
        {"no turn",
         file(R"(,"candidate_0":{},"candidate_1":{},"candidate_2":{})"),
         false,
         120,
         2,
         {false, false, false},
         0},
        // A value that cannot be read costs only itself: what comes after it is still read.
        {"no candidate_1",
         file(R"(,"candidate_0":{"shape":3,"sprite":2},"candidate_2":{"shape":5,"sprite":1},"turn":9)"),
         true,
         120,
         2,
         {true, false, true},
         9},
        {"shape off the table beside sound boxes",
         file(R"(,"candidate_0":{"shape":37,"sprite":2},"candidate_1":{"shape":3,"sprite":2},)"
              R"("candidate_2":{"shape":5,"sprite":1},"turn":9)"),
         true,
         120,
         2,
         {false, true, true},
         9},
        {"score as text beside a whole game",
         R"({"width":8,"height":8,"board":)" + board +
             R"(,"score":"120","time":37.5,"candidate_0":{"shape":3,"sprite":2},"candidate_1":{},"candidate_2":{},)"
             R"("turn":9})",
         true,
         0,
         2,
         {true, false, false},
         9},
        {"a cell as text",
         R"({"width":8,"height":8,"board":[["x",1,2,-1,-1,-1,-1,-1],[4],[-1,-1,-1,-1,-1,-1,-1,5]],)"
         R"("score":120,"time":37.5,"candidate_0":{},"candidate_1":{},"candidate_2":{},"turn":9})",
         true,
         120,
         4,
         {false, false, false},
         9},
        {"no size",
         R"({"board":)" + board + R"(,"score":120,"time":37.5,"candidate_0":{},"candidate_1":{},"candidate_2":{}})",
         true,
         120,
         2,
         {false, false, false},
         0},
        {"shape off the table",
         file(R"(,"candidate_0":{"shape":37,"sprite":2},"candidate_1":{},"candidate_2":{})"),
         true,
         120,
         2,
         {false, false, false},
         0},
        {"half a box",
         file(R"(,"candidate_0":{"shape":3},"candidate_1":{},"candidate_2":{})"),
         false,
         120,
         2,
         {false, false, false},
         0},
        {"not json", "{\"width\":8,", true, 0, 0, {false, false, false}, 0},
        {"score as text", R"({"width":8,"height":8,"score":"1"})", true, 0, 0, {false, false, false}, 0},
        // Scores and turns that the game could not go on counting from.
        {"score at the end of an int",
         R"({"width":8,"height":8,"score":2147483647})",
         true,
         0,
         0,
         {false, false, false},
         0},
        {"negative score", R"({"width":8,"height":8,"score":-5})", true, 0, 0, {false, false, false}, 0},
        {"turn at the end of an int",
         file(R"(,"candidate_0":{},"candidate_1":{},"candidate_2":{},"turn":2147483647)"),
         true,
         120,
         2,
         {false, false, false},
         0},
        {"short board",
         R"({"width":8,"height":9,"score":5,"time":1.0,"board":[[0,0,0,0,0,0,0,0]]})",
         true,
         5,
         8,
         {false, false, false},
         0},
        {"wide board",
         R"({"width":10,"height":1,"score":5,"time":1,"board":[[0,0,0,0,0,0,0,0,3,3]],)"
         R"("candidate_0":{},"candidate_1":{},"candidate_2":{}})",
         false,
         5,
         8,
         {false, false, false},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new game that has dealt nothing, so a filled box can only have
        // come from the file.
        BlockGame game(Weighted());
        EXPECT_EQ(game.Restore(c.text).has_value(), c.error);
        EXPECT_EQ(game.Score(), c.score);
        EXPECT_EQ(std::popcount(game.Taken()), c.blocks);
        for (int box = 0; box < 3; ++box) EXPECT_EQ(game.BoxPiece(box).has_value(), c.boxes[box]) << box;
        EXPECT_EQ(game.Turn(), c.turn);
    }
}

}  // namespace
