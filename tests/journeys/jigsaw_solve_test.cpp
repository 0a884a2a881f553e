// Whole puzzles solved by touch through the driver, as a player's finger would.

#include <algorithm>

#include "core/saved_game_data.h"
#include "jigsaw_player.h"
#include "platform/audio.h"
#include "platform/phone/stand_ins.h"
#include "services/log_event_service.h"

namespace {

struct Board {
    const char* pieces;
    bool rotate;
};

/// "6_6_rotated": the test's name and its parameter as the test runner prints it.
std::string NameOf(const Board& board) {
    std::string name = board.pieces;
    name.replace(name.find('x'), 1, "_");
    return name + (board.rotate ? "_rotated" : "");
}

void PrintTo(const Board& board, std::ostream* out) {
    *out << NameOf(board);
}

class SolveByTouch : public JigsawJourney, public ::testing::WithParamInterface<Board> {};

TEST_P(SolveByTouch, EveryPieceLocksAndThePictureCompletesOnce) {
    JigsawGame& game = Start(GetParam().pieces, GetParam().rotate);
    const int count = game.Model().Count();
    // The own event log holds its events while the device is offline, so that they can be counted.
    StandIns::SetOnline(false);
    LogEventService::Instance->Init(true, {"http://127.0.0.1:9/"}, 1024, 0.3f);
    const auto joinSounds = [] { return std::ranges::count(Audio::Played(), std::string("sounds/join.wav")); };
    const auto soundsBefore = joinSounds();
    const size_t buzzesBefore = StandIns::Vibrations().size();
    for (int placed = 0; placed < count; ++placed) {
        const int piece = PlaceNextPiece();
        ASSERT_GE(piece, 0) << "the tray ran out after " << placed;
        ASSERT_TRUE(Game().PieceNode(piece)->FixedInBoard()) << "piece " << piece << " did not lock";
    }
    EXPECT_TRUE(Game().PhotoDone());
    EXPECT_EQ(Game().Model().LockedCount(), count);
    // Every lock is heard and felt, the last one too.
    EXPECT_EQ(joinSounds() - soundsBefore, count);
    EXPECT_EQ(StandIns::Vibrations().size() - buzzesBefore, size_t(count));
    // The board of a solved picture is gone, and no touch moves a piece any more.
    EXPECT_FALSE(Files::Exists(Files::DataDir() / "save_data" / Game().GetGameStateKey()));
    // It is recorded as solved, its unfinished record is gone, and the event log heard of it once.
    EXPECT_TRUE(SavedGameData::Instance->IsPhotoDone("12", "3"));
    for (const auto& playing : SavedGameData::Instance->photosPlaying) {
        EXPECT_FALSE(playing.packId == "12" && playing.photoId == "3");
    }
    EXPECT_EQ(LogEventService::Instance->QueuedEvents(), 1u);
    driver->Step(240);
    EXPECT_TRUE(Scenes::FindActive("game-over"));
}

INSTANTIATE_TEST_SUITE_P(Boards, SolveByTouch,
                         ::testing::Values(Board{"4x4", false}, Board{"6x6", true}, Board{"30x30", false}),
                         [](const auto& param) { return NameOf(param.param); });

}  // namespace
