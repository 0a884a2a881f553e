/*
 * Checks the way of a board into its save file and back: `PiecesToSave` collects the pieces,
 * `WriteGameState` makes the text, `ReadGameState` reads it against the ids of the board, and
 * `PlaceRestoredPieces` puts the result into a fresh model. The file holds a position and an angle
 * for each saved piece, but no locks or groups. Damage to one member is reported without giving up
 * the others.
 */
#include "jigsaw/saved_board.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "jigsaw/snap_rules.h"
#include "platform/json.h"

namespace {

TEST(GameStateFile, NamesTheBoardByPictureAndOptions) {
    EXPECT_EQ(GameStateKey("12", "3", 6, 6, false, true), "12-3-6-6-False-True.txt");
}

TEST(GameStateFile, WholeCoordinatesKeepTheirPointAndReadBack) {
    const std::vector<SavedPiece> pieces{{0, {-384, 12.5f}, 90, false}, {10002, {0.1f, -7}, 0, true}};
    const std::string text = WriteGameState(pieces, 75.5f, 1700000000);
    // Whole coordinates must keep their ".0", since the reader refuses an integer as a coordinate.
    // The angle is the opposite case and must be an integer. The done count is 1 because one of
    // the two pieces carries the flag.
    EXPECT_EQ(text, R"({"0":[-384.0,12.5,90],"10002":[0.1,-7.0,0],"game-time":75.5,"done-count":1,)"
                    R"("save-time":1700000000})");
    // Piece 1 belongs to the board but is not in the file, and that is no error.
    const RestoredBoard board = ReadGameState(text, std::vector{0, 1, 10002});
    ASSERT_EQ(board.error, std::nullopt);
    ASSERT_EQ(board.pieces.size(), 2u);
    EXPECT_EQ(board.pieces[0].position, Vec2(-384, 12.5f));
    EXPECT_EQ(board.pieces[1].position, Vec2(0.1f, -7));
    EXPECT_EQ(board.pieces[1].angle, 0);
    EXPECT_EQ(board.gameTime, 75.5f);
}

TEST(GameStateFile, ACorruptMemberCostsOnlyItsOwnPiece) {
    // The next save rewrites the file from the board, so a piece left in the tray here would be lost for good.
    const char* const corrupt[] = {
        R"({"0":[1.0,2.0,0],"1":[3,4.0,0],"2":[5.0,6.0,0],"game-time":9.0})",       // an integer coordinate
        R"({"0":[1.0,2.0,0],"1":[3.0,4.0,45],"2":[5.0,6.0,0],"game-time":9.0})",    // not a quarter turn
        R"({"0":[1.0,2.0,0],"1":[1e39,4.0,90],"2":[5.0,6.0,0],"game-time":9.0})",   // no finite float
        R"({"0":[1.0,2.0,0],"1":[3.0,4.0,90.0],"2":[5.0,6.0,0],"game-time":9.0})",  // a real angle
        R"({"0":[1.0,2.0,0],"1":[3.0],"2":[5.0,6.0,0],"game-time":9.0})",           // too short
    };
    for (const char* text : corrupt) {
        // The error is set and yet the pieces are usable: 0 and 2 come back from both sides of the
        // damage, and so does the clock. A caller that drops the board because of the error would
        // lose them.
        const RestoredBoard board = ReadGameState(text, std::vector{0, 1, 2});
        ASSERT_TRUE(board.error) << text;
        EXPECT_THAT(*board.error, testing::HasSubstr("piece 1")) << text;
        ASSERT_EQ(board.pieces.size(), 2u) << text;
        EXPECT_EQ(board.pieces[0].id, 0) << text;
        EXPECT_EQ(board.pieces[1].id, 2) << text;
        EXPECT_EQ(board.pieces[1].position, Vec2(5, 6)) << text;
        EXPECT_EQ(board.gameTime, 9.0f) << text;
    }
    // Text that is no JSON at all is also reported through the error and does not throw.
    EXPECT_TRUE(ReadGameState("{no json", std::vector{0}).error);
    // An integer, a clock that runs backwards, one too large for the clock's face.
    for (const char* clock : {"9", "-5.0", "3.0e38"}) {
        const RestoredBoard badClock =
            ReadGameState(fmt::format(R"({{"0":[1.0,2.0,0],"game-time":{}}})", clock), std::vector{0});
        // A bad clock costs only the time: it stays empty, the piece is kept and no error is set.
        EXPECT_EQ(badClock.error, std::nullopt) << clock;
        EXPECT_EQ(badClock.pieces.size(), 1u) << clock;
        EXPECT_EQ(badClock.gameTime, std::nullopt) << clock;
    }
}

// Each test starts with a new 4x4 model. An index counts along the rows, so index 5 is column 1 of
// row 1, and pieces that no test places stay in the tray.
class SavedBoard : public testing::Test {
protected:
    BoardModel model{*BoardGeometry::Make("4x4", 1)};
    Vec2 Home(int index) const { return model.Geometry().Home(model.Piece(index).x, model.Piece(index).y); }
};

TEST_F(SavedBoard, AGroupUnderTheFingerOrMidTurnIsSavedWhereItWillLie) {
    model.Piece(0).placement = Placement::Locked;
    model.Piece(0).position = Home(0);
    model.Piece(5).placement = Placement::Dragged;
    model.Piece(5).position = {30, 40};
    // A tap turns the group of 6 and 7 about 6; the model already holds the turn's end.
    model.Piece(6).placement = model.Piece(7).placement = Placement::Loose;
    // The merge must come before the turn: `SetGroupAngle` is called for 6 alone, and 7 gets its
    // 90 degrees as a member of the group.
    model.MergeGroups(6, 7);
    const float grid = model.Geometry().GridSize();
    model.Piece(6).position = {0, 0};
    // A quarter turn about the origin takes (grid, 0) to (0, grid), which is the position expected
    // in the file.
    model.Piece(7).position = PositionAfterQuarterTurn({grid, 0}, {0, 0});
    model.SetGroupAngle(6, 90);

    const std::vector<SavedPiece> saved = PiecesToSave(model);
    // Pieces 0, 5, 6 and 7 are saved; the other twelve are in the tray and are left out.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[1].id, ShardId(1, 1));
    EXPECT_EQ(saved[1].position, Vec2(30, 40));
    EXPECT_EQ(saved[3].position, Vec2(0, grid));
    EXPECT_EQ(saved[3].angle, 90);
    const JsonValue file = JsonValue::Parse(WriteGameState(saved, 1, 2));
    // Only the locked piece 0 counts as done.
    EXPECT_EQ(file["done-count"].AsInt(), 1);
}

TEST_F(SavedBoard, ARestoredPieceLiesLooseAndAloneWhereItWasSaved) {
    const float grid = model.Geometry().GridSize();
    std::vector<SavedPiece> saved{{ShardId(0, 0), Home(0), 0, true},
                                  {ShardId(2, 2), {100, 100}, 180, false},
                                  {ShardId(3, 2), {100 - grid, 100}, 180, false},
                                  {ShardId(1, 3), {-300, 0}, 270, false}};
    const std::string text = WriteGameState(saved, 12, 0);

    BoardModel resumed{model.Geometry()};
    const RestoredBoard board = ReadGameState(text, PieceIds(resumed));
    // The answer lists the model's indices of the placed pieces: column 2 of row 2 is 2 * 4 + 2 =
    // 10.
    EXPECT_THAT(PlaceRestoredPieces(resumed, board, true), testing::ElementsAre(0, 10, 11, 13));
    // Locks and groups come back through the game's pass after the restore (the resume journey plays it).
    for (const int index : {0, 10, 11, 13}) {
        EXPECT_EQ(resumed.Piece(index).placement, Placement::Loose) << index;
        EXPECT_EQ(resumed.Group(index).size(), 1u) << index;
    }
    EXPECT_EQ(resumed.Piece(10).position, Vec2(100, 100));
    EXPECT_EQ(resumed.Piece(13).angle, 270);
    EXPECT_EQ(resumed.Piece(1).placement, Placement::Tray);

    BoardModel unturned{model.Geometry()};
    // With the flag off the saved angles are dropped, so the piece saved at 270 stands upright.
    PlaceRestoredPieces(unturned, board, false);
    EXPECT_EQ(unturned.Piece(13).angle, 0);
}

}  // namespace
