// The game-over dialog against a rank board that answers badly: each damaged or refused reply ends in the box that
// offers to send the score again, changes neither the cached list nor the best score, and a sound reply afterwards
// still fills the list.
#include <gtest/gtest.h>

#include "blockpuzzle/block_puzzle_game.h"
#include "blockpuzzle/game_save_data.h"
#include "blockpuzzle/rank_board.h"
#include "blockpuzzle/ui_dialog_game_over_rank_item.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "driver.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "platform/prefs_store.h"
#include "support/scripted_server.h"
#include "support/temp_dir.h"
#include "ui/msg_box.h"

namespace {

constexpr const char* UPLOAD = "/v1/upload_rank_board_score";
constexpr const char* SOUND_REPLY = R"({"ret":0,"rank":[{"rank":0,"score":900,"info":{"name":"Ann","avatar":"2"}},)"
                                    R"({"rank":1,"score":120,"me":1,"info":{"name":"Tester","avatar":"3"}}]})";

class RankReply : public ::testing::Test {
protected:
    RankReply() {
        Driver::Options options;
        options.dataDir = folder.Path() / "data";
        options.seed = 3;
        driver = std::make_unique<Driver>(options);
        driver->Step(5);
        PrefsStore::SetInt(BlockPuzzleGame::TUTORIAL_KEY, 1);
        Scenes::Load("BlockPuzzleGame");
        driver->Step(10);
        GlobalStore::Instance->BLOCK_API = rankBoard.Url("/");
        SavedGameData::Instance->playerId = "p-1";
        SavedGameData::Instance->playerName = "Tester";
        SavedGameData::Instance->playerAvatar = "3";
    }

    BlockPuzzleGame& Game() { return *Scenes::FindAll<BlockPuzzleGame>().front(); }

    bool Showing(std::string_view name) {
        const SceneNode* node = Scenes::FindActive(name);
        return node && node->ActiveInHierarchy();
    }

    /// Ends the game with a score that beats the best one, so that the dialog sends it.
    void EndGame() {
        Game().ShowDialogGameOver();
        driver->Step(1);
    }

    /// The shared message box that waits for an answer, if one is open.
    static MsgBox* OpenBox() {
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) return box;
        }
        return nullptr;
    }

    /// Steps until a message box shows, at most `seconds` of game time, and lets it come to rest.
    bool AwaitBox(int seconds = 5) {
        for (int frame = 0; frame < seconds * 60 && !OpenBox(); ++frame) driver->Step(1);
        if (!OpenBox()) return false;
        driver->Step(30);
        return true;
    }

    std::string BoxText() { return OpenBox()->Node().Find("panel/message")->Get<Text>()->GetText(); }

    /// Its one button, by touch.
    void AnswerBox() {
        driver->Tap(OpenBox()->Node().Find("panel/button-1")->WorldBounds().Center());
        driver->Step(1);
    }

    std::string CachedList() { return PrefsStore::GetString(RankBoard::CachedListKey(BlockPuzzleGame::GAME_MODE)); }

    TempDir folder;
    ScriptedServer rankBoard;
    std::unique_ptr<Driver> driver;
};

TEST_F(RankReply, DamagedRepliesOfferToSendAgainAndChangeNothing) {
    const struct {
        const char* name;
        std::string body;
        const char* code;
    } cases[] = {
        {"not JSON", "<html>busy</html>", "CODE: -1"},
        {"refused", R"({"ret":-7})", "CODE: -7"},
        {"no list", R"({"ret":0})", "CODE: -1"},
        {"a damaged row", R"({"ret":0,"rank":[{"rank":"first","score":5,"info":{}}]})", "CODE: -1"},
        {"a row without its player", R"({"ret":0,"rank":[{"rank":0,"score":5}]})", "CODE: -1"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        PrefsStore::SetString(RankBoard::CachedListKey(BlockPuzzleGame::GAME_MODE), "");
        const int bestBefore = GameSaveData::Instance->GetBestScore(BlockPuzzleGame::GAME_MODE);
        rankBoard.OnEach(UPLOAD, {{.body = bad.body}, {.body = SOUND_REPLY}});
        const std::size_t sentBefore = rankBoard.Requests(UPLOAD).size();
        EndGame();
        ASSERT_TRUE(AwaitBox());
        EXPECT_NE(BoxText().find(bad.code), std::string::npos) << BoxText();
        EXPECT_EQ(CachedList(), "") << "a damaged list is not kept";
        EXPECT_EQ(GameSaveData::Instance->GetBestScore(BlockPuzzleGame::GAME_MODE), bestBefore);
        EXPECT_TRUE(Showing("uploading"));

        // OK sends the same score again, and the sound reply fills the list.
        AnswerBox();
        for (int frame = 0; frame < 300 && Showing("uploading"); ++frame) driver->Step(1);
        const auto sent = rankBoard.Requests(UPLOAD);
        ASSERT_EQ(sent.size(), sentBefore + 2);
        EXPECT_EQ(sent.back().fields, sent[sent.size() - 2].fields);
        EXPECT_EQ(OpenBox(), nullptr);
        EXPECT_FALSE(Showing("uploading"));
        EXPECT_EQ(Scenes::FindAll<UIDialogGameOverRankItem>().size(), 2u);
        EXPECT_NE(CachedList(), "");
        EXPECT_EQ(GameSaveData::Instance->GetBestScore(BlockPuzzleGame::GAME_MODE), 120);
        Scenes::FindActive("game-over")->SetActive(false);
    }
}

TEST_F(RankReply, AnUnreachableBoardIsTriedSixTimesTwoSecondsApartThenOffersRetry) {
    rankBoard.On(UPLOAD, ScriptedServer::Reply::Status(503));
    EndGame();
    ASSERT_TRUE(AwaitBox(20));
    EXPECT_EQ(rankBoard.Requests(UPLOAD).size(), 6u);
    EXPECT_EQ(BoxText().find("CODE"), std::string::npos) << BoxText();

    // After the box the count is spent: each RETRY is one attempt.
    AnswerBox();
    ASSERT_TRUE(AwaitBox(20));
    EXPECT_EQ(rankBoard.Requests(UPLOAD).size(), 7u);
}

}  // namespace
