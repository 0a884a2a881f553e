// The map's offer to go on with the last board, when its road stops: each stop is a message box over the dialog,
// and the game server's refusal of the pack comes back as the client's code box, whose OK asks again.

#include <httplib.h>

#include <filesystem>
#include <vector>

#include "content/config_picture.h"
#include "jigsaw/game_records.h"
#include "jigsaw/game_state_file.h"
#include "menu_journey.h"
#include "platform/prefs_store.h"
#include "ui/msg_box.h"

namespace fs = std::filesystem;

namespace {

class ContinueDialog : public MenuJourney {
protected:
    /// What a game of that picture leaves for the next run's map.
    void LeaveBoard(const std::string& pack, const std::string& photo) {
        const std::string image = (data.Path() / "board.jpg").string();
        fs::copy(fs::path(PACKAGE_DIR) / "data/share-image.jpg", image, fs::copy_options::overwrite_existing);
        LastGameInfo info;
        info.gameType = GlobalStore::PT_NORMAL;
        info.packId = pack;
        info.photoId = photo;
        info.options = {false, false, "6x6"};
        info.imagePath = image;
        PrefsStore::SetString("last_game_info", WriteLastGameInfo(info));
        PrefsStore::Save();
    }

    struct Box {
        std::string text;
        SceneNode* button;
        bool reached;
    };

    /// The message boxes that show, oldest first, and whether a finger on each one's button reaches it.
    std::vector<Box> Boxes() {
        const JsonValue tree = driver->Handle(JsonValue::Parse(R"({"do":"tree"})"))["nodes"];
        std::vector<Box> boxes;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Node().ActiveInHierarchy()) continue;
            SceneNode* button = box->Node().Find("panel/button-1");
            bool reached = false;
            for (const JsonValue& node : tree.Items()) {
                if (node["id"].AsInt() == button->Id()) reached = node["hit"].AsBool();
            }
            boxes.push_back({box->Node().Find("panel/message")->Get<Text>()->GetText(), button, reached});
        }
        return boxes;
    }

    void OpenTheOffer() {
        OpenWorld();
        ASSERT_TRUE(StepUntil([] { return Scenes::FindActive("continue") != nullptr; }));
        driver->Step(30);
    }
};

TEST_F(ContinueDialog, APackThatIsNotThePlayersGetsTheCodeBoxWhoseOkAsksAgainAndGoesOn) {
    LeaveBoard("8", "1");  // 150 coins, which a new player has not paid.
    OpenTheOffer();
    Tap("continue");
    ASSERT_TRUE(StepUntil([&] { return Boxes().size() == 2; }));
    driver->Step(30);
    std::vector<Box> boxes = Boxes();
    EXPECT_EQ(boxes[0].text, "Request server failed");
    EXPECT_EQ(boxes[1].text, "Request server failed\nCODE: -20020");
    // The code box lies on top: its OK is the one in reach.
    EXPECT_FALSE(boxes[0].reached);
    ASSERT_TRUE(boxes[1].reached);
    EXPECT_EQ(Scenes::CurrentName(), "World");

    // Once the pack is the player's, the OK asks again and the road goes on into the game.
    httplib::Client client("127.0.0.1", server->Port());
    const httplib::Headers auth{{"X-AUTH", LocalServer::API_TOKEN}};
    const std::string player = SavedGameData::Instance->playerId;
    for (int i = 0; i < 8; ++i) {
        client.Post("/v2/award/photo_done", auth,
                    httplib::Params{{"playerId", player}, {"award", "20"}, {"awardBase", "20"}});
    }
    const auto bought = client.Post("/v1/photo/buy", auth, httplib::Params{{"playerId", player}, {"packId", "8"}});
    ASSERT_TRUE(bought);
    ASSERT_EQ(JsonValue::Parse(bought->body)["ret"].AsInt(), 0);
    driver->Tap(boxes[1].button->WorldBounds().Center());
    WaitForScene("Game");
    EXPECT_EQ(GlobalStore::Instance->configPicture->packId, "8");
    EXPECT_FALSE(GlobalStore::Instance->packPhotoDetails.empty());
}

TEST_F(ContinueDialog, APictureThePackNoLongerHasGetsAMessageBoxAndTheOfferStays) {
    LeaveBoard("4", "no-such-picture");
    OpenTheOffer();
    Tap("continue");
    ASSERT_TRUE(StepUntil([&] { return Boxes().size() == 1; }));
    driver->Step(30);
    const Box box = Boxes().front();
    EXPECT_EQ(box.text, "Request server failed");
    ASSERT_TRUE(box.reached);
    driver->Tap(box.button->WorldBounds().Center());
    driver->Step(30);
    EXPECT_TRUE(Boxes().empty());
    // The offer is still there, and Continue takes the road again.
    ASSERT_TRUE(driver->CentreOf("continue"));
    Tap("continue");
    EXPECT_TRUE(StepUntil([&] { return Boxes().size() == 1; }));
}

}  // namespace
