// The block game played by touch through the driver: the tutorial, a game to its end with the magnet revive after a
// video, the score's upload to the local rank board, and a game left and resumed.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "blockpuzzle/block.h"
#include "blockpuzzle/block_game_file.h"
#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/candidate_box.h"
#include "blockpuzzle/shape.h"
#include "blockpuzzle/shape_catalogue.h"
#include "blockpuzzle/ui_dialog_game_over_rank_item.h"
#include "core/saved_game_data.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "local_server.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/prefs_store.h"
#include "services/ads_manager.h"
#include "support/temp_dir.h"

namespace {

using Touch = PlatformEvent::Type;

class BlockGameJourney : public ::testing::Test {
protected:
    BlockGameJourney() : server(folder.Path() / "server") {
        Driver::Options options;
        options.dataDir = folder.Path() / "data";
        options.settingsFile = server.SettingsFile();
        options.seed = 7;
        server.AimGameAt(options.dataDir);
        driver = std::make_unique<Driver>(options);
        driver->Step(5);
    }

    void Enter() {
        Scenes::Load("BlockPuzzleGame");
        driver->Step(10);
    }

    BlockPuzzleGame& Game() {
        const auto games = Scenes::FindAll<BlockPuzzleGame>();
        EXPECT_EQ(games.size(), 1u);
        return *games.front();
    }

    bool Showing(std::string_view name) {
        const SceneNode* node = Scenes::FindActive(name);
        return node && node->ActiveInHierarchy();
    }

    /// Presses the piece of `box`, drags it until its blocks stand over the cells of origin (x, y), and lets go.
    void DragPiece(int box, int x, int y) {
        BlockPuzzleGame& game = Game();
        CandidateBox& candidate = *game.GetCandidateBox(box);
        Shape& shape = *candidate.GetShape();
        const Vec2 start(candidate.Node().Position());
        const Vec2 begun = start + Vec2(0, 30);
        driver->Touch(0, Touch::TouchDown, start);
        driver->Step(1);
        driver->Touch(0, Touch::TouchMove, begun);
        driver->Step(30);
        const auto offset = ShapeCatalogue::Offsets(shape.ShapeIdx()).front();
        const Vec2 now(shape.Blocks().front()->Node().Position());
        const Vec2 target(game.GetBoardTilePos(x + offset.x, y + offset.y));
        const Vec2 finger = begun + (target - now) / Shape::MOVE_SCALE;
        driver->Touch(0, Touch::TouchMove, finger);
        driver->Step(2);
        driver->Touch(0, Touch::TouchUp, finger);
        driver->Step(1);
    }

    /// A simple player: the first piece that fits anywhere, where it completes the most lines and leaves the fewest
    /// columns empty, lowest row first.
    bool PlayOneMove() {
        const BlockGame& model = Game().Model();
        for (int box = 0; box < BlockGame::BOX_COUNT; ++box) {
            const auto& piece = model.BoxPiece(box);
            if (!piece) continue;
            std::optional<std::pair<int, int>> best;
            int bestWorth = -1;
            for (int y = 0; y < CellMask::SIDE; ++y) {
                for (int x = 0; x < CellMask::SIDE; ++x) {
                    if (!ShapeCatalogue::Fits(piece->shapeIdx, model.Taken(), x, y)) continue;
                    const CellMask::Mask after = model.Taken() | ShapeCatalogue::At(piece->shapeIdx, x, y);
                    // Lines first; then keeping a block in every column, so that the end offers the magnet.
                    int filledColumns = 0;
                    for (int column = 0; column < CellMask::SIDE; ++column) {
                        if ((after & CellMask::Column(column)) != 0) ++filledColumns;
                    }
                    const int worth = CellMask::FindFullLines(after).Count() * 100 + filledColumns;
                    if (worth > bestWorth) {
                        bestWorth = worth;
                        best = {x, y};
                    }
                }
            }
            if (!best) continue;
            const int scoreBefore = model.Score();
            DragPiece(box, best->first, best->second);
            driver->Step(30);
            EXPECT_GT(Game().Model().Score(), scoreBefore) << "a drop that fits is scored";
            return true;
        }
        return false;
    }

    /// Plays until the game ends in the revive offer or the game-over dialog.
    void PlayToTheEnd() {
        for (int moves = 0; moves < 300 && !Showing("magnet-offer") && !Showing("game-over"); ++moves) {
            if (!PlayOneMove()) driver->Step(30);
        }
    }

    std::string LogIn() {
        Http::Options options;
        options.headers = {{"X-AUTH", LocalServer::API_TOKEN}};
        Http::Request request = Http::PostForm(server.BaseAddress() + "v2/user/login", {{"playerId", ""}}, options);
        while (!request.IsDone()) driver->Step(1);
        EXPECT_TRUE(request.Succeeded()) << request.Error();
        return JsonValue::Parse(request.Body())["playerId"].AsString();
    }

    TempDir folder;
    LocalServer server;
    std::unique_ptr<Driver> driver;
};

TEST_F(BlockGameJourney, TutorialThenAWholeGameWithTheMagnetAndTheRankList) {
    Enter();
    driver->Step(2);
    // The three guided moves; each of the pieces completes two lines of its prepared board.
    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(Game().Model().InTutorial(), true) << step;
        ASSERT_TRUE(Showing("guide-hand")) << step;
        const auto& piece = Game().Model().BoxPiece(0);
        ASSERT_TRUE(piece) << step;
        const int taken = std::popcount(Game().Model().Taken());
        const int target[3][2] = {{2, 3}, {3, 2}, {3, 3}};
        DragPiece(0, target[step][0], target[step][1]);
        EXPECT_FALSE(Showing("guide-hand"));
        driver->Step(40);
        EXPECT_EQ(std::popcount(Game().Model().Taken()), taken + 4 - (step == 2 ? 28 : 16)) << step;
        EXPECT_EQ(Game().Model().Score(), 0) << "the tutorial scores nothing";
        driver->Step(100);
    }
    driver->Step(10);
    ASSERT_FALSE(Game().Model().InTutorial());
    ASSERT_EQ(Game().Model().Taken(), 0u);

    SavedGameData::Instance->playerId = LogIn();
    SavedGameData::Instance->playerName = "Tester";
    SavedGameData::Instance->playerAvatar = "3";
    // The title's login starts the ads; this test enters the game without it.
    AdsManager::Instance->Initialize(SavedGameData::Instance->playerId);

    PlayToTheEnd();
    ASSERT_TRUE(Showing("magnet-offer")) << "the first end with a block in every column offers the magnet; game over: "
                                         << Showing("game-over") << ", can save: " << Game().Model().CanMagnetSave()
                                         << ", score " << Game().Model().Score();
    driver->Step(30);
    const int scoreAtEnd = Game().Model().Score();
    driver->Tap(*driver->CentreOf("watch"));
    driver->Step(60 * 4);
    EXPECT_FALSE(Showing("magnet-offer"));
    // The board takes its colours back block by block, the columns fall, and the full bottom row clears.
    driver->Step(60 * 5);
    EXPECT_FALSE(Game().Model().IsGameOver());
    EXPECT_GT(Game().Model().Score(), scoreAtEnd) << "the magnet's fall completes the bottom row at least";

    PlayToTheEnd();
    ASSERT_TRUE(Showing("game-over"));
    EXPECT_FALSE(Showing("magnet-offer"));
    for (int frame = 0; frame < 600 && Showing("uploading"); ++frame) driver->Step(1);
    EXPECT_FALSE(Showing("uploading")) << "the rank board answered";
    const auto rows = Scenes::FindAll<UIDialogGameOverRankItem>();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(Showing("me-tag"));
    driver->Screenshot(folder.Path() / "game-over.png");
}

TEST_F(BlockGameJourney, LeavingThroughTheExitQuestionKeepsEveryMove) {
    PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
    Enter();
    driver->Step(2);
    for (int move = 0; move < 4; ++move) ASSERT_TRUE(PlayOneMove());
    const JsonValue before = Game().Model().Save();
    // The back key asks the same question; its second button only closes it.
    driver->QueueEvent(PlatformEvent::Type::Back);
    driver->Step(30);
    ASSERT_TRUE(driver->CentreOf("button-2"));
    driver->Tap(*driver->CentreOf("button-2"));
    driver->Step(30);
    EXPECT_FALSE(driver->CentreOf("button-2"));
    EXPECT_EQ(Scenes::CurrentName(), "BlockPuzzleGame");

    driver->Tap(*driver->CentreOf("back"));
    driver->Step(10);
    // The exit question is the shared two-button box; its first button leaves.
    driver->Tap(*driver->CentreOf("button-1"));
    driver->Step(30);
    ASSERT_EQ(Scenes::CurrentName(), "World");

    Enter();
    driver->Step(5);
    const JsonValue after = Game().Model().Save();
    for (const char* key : {"board", "score", "candidate_0", "candidate_1", "candidate_2", "turn"}) {
        EXPECT_EQ(after[key].ToJson(), before[key].ToJson()) << key;
    }
    EXPECT_GE(after["time"].AsNumber(), before["time"].AsNumber());
    for (int box = 0; box < BlockGame::BOX_COUNT; ++box) {
        const auto& piece = Game().Model().BoxPiece(box);
        EXPECT_EQ(Game().GetCandidateBox(box)->GetShapeIdx(), piece ? piece->shapeIdx : -1);
    }
}

TEST_F(BlockGameJourney, APauseBeforeTheGameHasStartedKeepsTheSavedGame) {
    PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
    Enter();
    driver->Step(2);
    for (int move = 0; move < 3; ++move) ASSERT_TRUE(PlayOneMove());
    driver->QueueEvent(PlatformEvent::Type::Pause);
    driver->Step(1);
    driver->QueueEvent(PlatformEvent::Type::Resume);
    driver->Step(1);
    const JsonValue saved = Game().Model().Save();

    // The scene comes again; the app is paused in its first frame, before the game has started from the file.
    const BlockPuzzleGame* left = &Game();
    const auto arrived = [left] {
        const auto games = Scenes::FindAll<BlockPuzzleGame>();
        return games.size() == 1 && games.front() != left;
    };
    Scenes::Load("BlockPuzzleGame");
    for (int frame = 0; frame < 10 && !arrived(); ++frame) driver->Step(1);
    ASSERT_TRUE(arrived());
    ASSERT_TRUE(Game().Model().AllBoxesEmpty()) << "the pause must come before the game starts";
    driver->QueueEvent(PlatformEvent::Type::Pause);
    driver->Step(5);
    const JsonValue resumed = Game().Model().Save();
    for (const char* key : {"board", "score", "candidate_0", "candidate_1", "candidate_2", "turn"}) {
        EXPECT_EQ(resumed[key].ToJson(), saved[key].ToJson()) << key;
    }
}

TEST_F(BlockGameJourney, ASavedBlockOfAnUnknownLookStillClearsWithItsRow) {
    // The file names each block's look by its index and the reader takes any number: the largest one an int holds
    // must still break and clear like any other block.
    PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
    std::string board = R"([[2147483647,2147483647,2147483647,2147483647,2147483647,2147483647,2147483647,-1])";
    for (int row = 1; row < CellMask::SIDE; ++row) board += ",[-1,-1,-1,-1,-1,-1,-1,-1]";
    Files::Write(BlockGameFile::PathFor("classic"),
                 R"({"width":8,"height":8,"board":)" + board +
                     R"(],"score":40,"time":3.5,"candidate_0":{"shape":0,"sprite":1},"candidate_1":{},)"
                     R"("candidate_2":{},"turn":4})");
    Enter();
    driver->Step(2);
    ASSERT_EQ(std::popcount(Game().Model().Taken()), 7);
    ASSERT_TRUE(Game().Model().BoxPiece(0));
    DragPiece(0, 7, 0);
    driver->Step(60);
    EXPECT_EQ(Game().Model().Taken(), 0u) << "the bottom row is full and clears";
    EXPECT_GT(Game().Model().Score(), 40);
}

}  // namespace
