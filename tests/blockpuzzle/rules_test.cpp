/*
 * Checks the rules of the block puzzle on small inputs with known answers: pieces and where they
 * fit, full lines, the border score, the search for a helpful piece and its chance, points, and
 * the rank list. Boards are CellMask bit masks with row 0 at the bottom. Cells builds small boards
 * by hand, and PlainEdgeScore works out the border score slowly so that the fast EdgeScore has an
 * independent result to agree with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "blockpuzzle/cell_mask.h"
#include "blockpuzzle/edge_score.h"
#include "blockpuzzle/protect_chance.h"
#include "blockpuzzle/protect_search.h"
#include "blockpuzzle/rank_board.h"
#include "blockpuzzle/scoring.h"
#include "blockpuzzle/shape_catalogue.h"

namespace {

using Offsets = std::vector<ShapeCatalogue::Offset>;

Offsets OffsetsOf(int shapeIdx) {
    const auto offsets = ShapeCatalogue::Offsets(shapeIdx);
    return {offsets.begin(), offsets.end()};
}

CellMask::Mask Cells(std::initializer_list<ShapeCatalogue::Offset> cells) {
    CellMask::Mask mask = 0;
    for (const auto& cell : cells) mask |= CellMask::Cell(cell.x, cell.y);
    return mask;
}

TEST(ShapeCatalogue, BuildsPiecesTopRowFirstKeepingTheDesignedOrderWithinARow) {
    EXPECT_EQ(OffsetsOf(1), (Offsets{{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}));
    // Rows run from y = 2 down to y = 0, but the bottom row reads x = 1, 2, 0: cells within a row
    // are not sorted by x.
    EXPECT_EQ(OffsetsOf(6), (Offsets{{0, 2}, {0, 1}, {1, 0}, {2, 0}, {0, 0}}));
    EXPECT_EQ(OffsetsOf(13).size(), 5u);
    EXPECT_EQ(ShapeCatalogue::Width(13), 5);
    EXPECT_EQ(ShapeCatalogue::Height(36), 3);
    EXPECT_TRUE(ShapeCatalogue::Offsets(37).empty());
    EXPECT_TRUE(ShapeCatalogue::Offsets(-1).empty());
}

TEST(ShapeCatalogue, FitsOnlyOnFreeCellsOfTheBoard) {
    for (int si = 0; si < ShapeCatalogue::COUNT; ++si) EXPECT_TRUE(ShapeCatalogue::FitsAnywhere(si, 0)) << si;

    // With one free cell left, a shape of two or more cells has no place, so shape 0 alone may
    // fit.
    const CellMask::Mask allButCorner = CellMask::FULL & ~CellMask::Cell(7, 7);
    EXPECT_TRUE(ShapeCatalogue::Fits(0, allButCorner, 7, 7));
    for (int si = 1; si < ShapeCatalogue::COUNT; ++si) EXPECT_FALSE(ShapeCatalogue::FitsAnywhere(si, allButCorner));

    EXPECT_FALSE(ShapeCatalogue::Fits(13, 0, 4, 0));  // Five cells from column 4 run off the board.
    EXPECT_TRUE(ShapeCatalogue::Fits(13, 0, 3, 0));
    EXPECT_FALSE(ShapeCatalogue::Fits(0, 0, -1, 0));
    // Inside the board a FULL mask has each cell taken, so false can only come from a bounds check
    // on x and y.
    EXPECT_FALSE(CellMask::Has(CellMask::FULL, 8, 0));
    EXPECT_FALSE(CellMask::Has(CellMask::FULL, 0, -1));
}

TEST(CellMask, FindsFullRowsAndColumns) {
    // Row 2 and column 5 share cell (5, 2), so their cells number 8 + 8 - 1 = 15. The stray cell
    // at (0, 0) lies on no full line and must stay out of the count.
    const auto lines = CellMask::FindFullLines(CellMask::Row(2) | CellMask::Column(5) | CellMask::Cell(0, 0));
    EXPECT_EQ(lines.rows, 1 << 2);
    EXPECT_EQ(lines.columns, 1 << 5);
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(std::popcount(lines.Cells()), 15);
    EXPECT_FALSE(CellMask::FindFullLines(CellMask::Row(3) & ~CellMask::Cell(7, 3)).Any());
}

TEST(EdgeScore, RewardsLongStraightBorders) {
    struct Case {
        CellMask::Mask taken;
        int score;
    };
    // A straight run of border earns 5 for its first edge and loses 1 for each further one. Two
    // cells side by side have two runs of two edges and two of one: 2 * 4 + 2 * 5 = 18. The wall
    // does not count, so a corner cell has two edges and scores 10.
    const Case cases[] = {
        {0, 0},
        {CellMask::FULL, 0},
        {Cells({{3, 3}}), 20},
        {Cells({{3, 3}, {4, 3}}), 18},
        {Cells({{0, 0}}), 10},
        // A full bottom row: one run of eight edges against row 1, nothing across columns.
        {CellMask::Row(0), 5 - 7},
    };
    for (const Case& c : cases) EXPECT_EQ(EdgeScore(c.taken), c.score) << std::hex << c.taken;
}

// The edge score as plainly as it can be said, cell by cell, to hold the fast one against.
int PlainEdgeScore(CellMask::Mask taken) {
    auto v = [&](int tx, int ty) { return CellMask::Has(taken, tx, ty) ? 1 : 0; };
    // Walks the eight cell pairs along one border. run holds the a side of the current run, or -1
    // after an equal pair, so a run ends at a gap and also where the taken side changes over:
    // 1,1,0,0 against 0,0,1,1 gives 5 - 1 + 5 - 1 = 8.
    auto line = [](auto a, auto b) {
        int score = 0, run = -1;
        for (int i = 0; i < 8; ++i) {
            if (a(i) == b(i)) {
                run = -1;
            } else if (run == a(i)) {
                score -= 1;
            } else {
                score += 5;
                run = a(i);
            }
        }
        return score;
    };
    int score = 0;
    for (int j = 0; j < 7; ++j) {
        score += line([&](int i) { return v(i, j); }, [&](int i) { return v(i, j + 1); });
        score += line([&](int i) { return v(j, i); }, [&](int i) { return v(j + 1, i); });
    }
    return score;
}

TEST(EdgeScore, AgreesWithTheCellByCellRuleOnRandomBoards) {
    // The fixed start repeats the same boards on each run. It must not be 0, which the shifts and
    // XORs would leave at 0.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 2000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Odd rounds AND the state with a shifted copy of itself, which leaves about a quarter of
        // the cells taken instead of half.
        const CellMask::Mask board = state & (i % 2 ? state >> 3 : ~CellMask::Mask{0});
        ASSERT_EQ(EdgeScore(board), PlainEdgeScore(board)) << std::hex << board;
    }
}

TEST(ProtectSearch, PlacesTheSmoothestShapeAndEmptiesTheLinesItCompletes) {
    // The bottom row lacks one cell: the single cell there completes the row, and the board becomes empty.
    ProtectSearch search(CellMask::Row(0) & ~CellMask::Cell(6, 0));
    const auto placement = search.TryShape(0);
    EXPECT_EQ(placement.x, 6);
    EXPECT_EQ(placement.y, 0);

    // TryShape only reported a place; had it changed the board, the row would already be gone and
    // PickShape would leave a cell behind. PickShape does place its shape and clear the lines.
    const auto pick = search.PickShape({});
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->shapeIdx, 0);
    EXPECT_EQ(search.Board(), 0u);

    // Skipping shapes leaves a later one; on the empty board all tie at the border, and the lowest index wins.
    ProtectSearch::ShapeSet skip;
    skip.set(0);
    ProtectSearch fresh(0);
    EXPECT_EQ(fresh.PickShape(skip)->shapeIdx, 1);
}

TEST(ProtectSearch, FindsNothingOnAFullBoard) {
    ProtectSearch search(CellMask::FULL);
    EXPECT_FALSE(search.TryShape(0).Found());
    EXPECT_FALSE(search.PickShape({}));
}

TEST(ProtectChance, RisesAfterTheFirstTurnsThenFallsToItsFloor) {
    // The chance is 0 before turn 3, holds at 80 for two turns after it, then drops by 10 a turn:
    // turn 6 gives 70, and turn 11 reaches the floor at 80 - 6 * 10 = 20.
    const ConfigShapeProbabilities::Protect protect{3, 80, 10, 20, 50, 2};
    const int expected[] = {0, 0, 0, 80, 80, 80, 70, 60, 50, 40, 30, 20, 20, 20};
    for (int turn = 0; turn < std::ssize(expected); ++turn) {
        EXPECT_EQ(ProtectChance::ForTurn(protect, turn), expected[turn]) << turn;
    }
    EXPECT_EQ(ProtectChance::ForTurn(std::nullopt, 10), 0);
    // The fifth setting is the percentage kept, not the one taken away: 60 * 50 / 100 = 30, and a
    // setting of 0 leaves nothing. Fractions are cut off, so 15 becomes 7.
    EXPECT_EQ(ProtectChance::AfterProtectPiece(60, protect), 30);
    EXPECT_EQ(ProtectChance::AfterProtectPiece(30, protect), 15);
    EXPECT_EQ(ProtectChance::AfterProtectPiece(15, protect), 7);
    EXPECT_EQ(ProtectChance::AfterProtectPiece(60, {0, 100, 5, 0, 0, 0}), 0);
}

TEST(Scoring, MultipliesClearedBlocksByTheAwardLevel) {
    struct Case {
        int drop, clear, level, points;
    };
    // Points are 7 for each dropped block plus 7 * (level + 1) for each cleared one: 5 dropped and
    // 15 cleared at level 1 make 35 + 15 * 14 = 245. The counts 10 and 11, and 50 and 51, stand on
    // either side of a change of level.
    const Case cases[] = {
        {3, 0, 0, 21},  {3, 8, 0, 77},   {5, 15, 1, 245},     {4, 16, 1, 252},     {9, 39, 3, 9 * 7 + 39 * 4 * 7},
        {0, 10, 0, 70}, {0, 11, 1, 154}, {0, 50, 4, 50 * 35}, {0, 51, 5, 51 * 42}, {0, 64, 5, 64 * 42},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scoring::AwardLevel(c.clear), c.level) << c.clear;
        EXPECT_EQ(Scoring::MovePoints(c.drop, c.clear), c.points) << c.drop << " " << c.clear;
    }
    EXPECT_FALSE(Scoring::ShowsFloatingScore(10));
    EXPECT_TRUE(Scoring::ShowsFloatingScore(11));
}

TEST(RankBoard, ShowsMedalsThenBadgesWithThePlaceCountedFromOne) {
    struct Case {
        int rank, icon;
        std::optional<int> number;
    };
    const Case cases[] = {{0, 0, {}}, {2, 2, {}}, {3, 3, 4}, {19, 3, 20}, {20, 4, 21}, {99, 4, 100}};
    for (const Case& c : cases) {
        const auto icon = RankBoard::IconFor(c.rank);
        EXPECT_EQ(icon.icon, c.icon) << c.rank;
        EXPECT_EQ(icon.number, c.number) << c.rank;
    }
    EXPECT_EQ(RankBoard::AvatarIndex("7", 20), 7);
    // A number outside the list of avatars gives no index, whereas text that is not a number
    // throws.
    EXPECT_EQ(RankBoard::AvatarIndex("25", 20), std::nullopt);
    EXPECT_EQ(RankBoard::AvatarIndex("-1", 20), std::nullopt);
    EXPECT_THROW(RankBoard::AvatarIndex("x", 20), std::invalid_argument);
    EXPECT_THROW(RankBoard::AvatarIndex("", 20), std::invalid_argument);
}

TEST(RankBoard, ReadsRepliesAndRowsStrictly) {
    const auto reply =
        RankBoard::ReadReply(R"({"ret":0,"rank":[{"rank":0,"score":500,"me":1,"info":{"avatar":"3","name":"Ann"}},)"
                             R"({"rank":-1,"score":1,"info":{"avatar":"1","name":"B"}}]})");
    EXPECT_EQ(reply.ret, 0);
    ASSERT_TRUE(reply.rank);
    const auto first = RankBoard::ReadRow((*reply.rank)[0]);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isMe);
    EXPECT_EQ(first->score, 500);
    EXPECT_EQ(first->name, "Ann");
    EXPECT_FALSE(RankBoard::ReadRow((*reply.rank)[1]));

    // A reply with ret -3 is read without a list; with ret 0 the list is required and must be an
    // array.
    EXPECT_EQ(RankBoard::ReadReply(R"({"ret":-3})").ret, -3);
    for (const char* bad :
         {"", "not json", R"({"rank":[]})", R"({"ret":0})", R"({"ret":0,"rank":{}})", R"({"ret":"0","rank":[]})"}) {
        EXPECT_THROW(RankBoard::ReadReply(bad), JsonError) << bad;
    }
    for (const char* bad : {R"({"rank":0,"score":1})", R"({"rank":0,"score":1,"info":{"name":"A"}})",
                            R"({"rank":0,"score":"1","info":{"avatar":"1","name":"A"}})"}) {
        EXPECT_THROW(RankBoard::ReadRow(JsonValue::Parse(bad)), JsonError) << bad;
    }
}

TEST(RankBoard, SendsTheFormInItsOrder) {
    const auto form = RankBoard::UploadForm("classic", {"p1", "Ann", "4"}, 120);
    const Http::Fields expected{
        {"game_mode", "classic"}, {"id", "p1"}, {"score", "120"}, {"name", "Ann"}, {"avatar", "4"}};
    EXPECT_EQ(form, expected);
    EXPECT_EQ(RankBoard::CachedListKey("classic"), "rank-result-classic");
}

}  // namespace
