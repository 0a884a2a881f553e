// A new player's road by touch against the local back end: the map, the store, a pack, the setup screen, the
// hand-over into the game, the reward with its level-up, the purchase and the download of a pack, and after a
// restart the continue dialog. The jigsaw game itself stands apart: a stand-in "Game" scene holds the reward panel,
// which the test opens as the game does when a picture is solved.

#include <httplib.h>

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "content/cache_paths.h"
#include "content/config_level.h"
#include "content/config_packs.h"
#include "content/config_picture.h"
#include "content/download_manager.h"
#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "driver.h"
#include "engine/assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "jigsaw/game_records.h"
#include "jigsaw/game_state_file.h"
#include "local_server.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/phone/analytics.h"
#include "platform/prefs_store.h"
#include "screens/levelselect/level_select_picture.h"
#include "screens/levelselect/picture_scroller.h"
#include "screens/reward/ui_panel_reward.h"
#include "screens/store/ui_puzzle_store_tab_button.h"
#include "sign_in.h"
#include "support/temp_dir.h"
#include "ui/msg_box.h"

namespace fs = std::filesystem;

namespace {

constexpr int PATIENCE_FRAMES = 600;

/// The stand-in for the jigsaw game's scene: the store and the reward panel, hidden until a picture is solved.
constexpr const char* GAME_SCENE = R"(- {name: global-store, GlobalStore: {}}
- {name: continue, style: pill-button, anchor: bottom, position: [0, 60], active: false}
- {name: reward, template: reward-panel, active: false, UIPanelReward: {btnContinue: /continue}}
)";

class MainRoadTest : public ::testing::Test {
protected:
    MainRoadTest() : server(folder.Path() / "server") {
        package = folder.Path() / "package";
        fs::create_directories(package);
        for (const auto& entry : fs::directory_iterator(PACKAGE_DIR)) {
            if (entry.path().filename() != "scenes")
                fs::create_symlink(fs::canonical(entry.path()), package / entry.path().filename());
        }
        fs::copy(fs::canonical(fs::path(PACKAGE_DIR) / "scenes"), package / "scenes", fs::copy_options::recursive);
        std::ofstream(package / "scenes/Game.yaml") << GAME_SCENE;
        server.AimGameAt(folder.Path() / "data");
    }

    void Start() {
        driver.reset();
        Driver::Options options;
        options.dataDir = folder.Path() / "data";
        options.settingsFile = server.SettingsFile();
        options.packageDir = package;
        options.seed = 7;
        driver = std::make_unique<Driver>(options);
        driver->Step();
        Scenes::Load("World");
        driver->Step();
        SignIn(server);
        driver->Step(120);
    }

    /// Taps the first node of that name that a finger can reach.
    void Tap(std::string_view name) {
        std::optional<Vec2> centre;
        for (int frame = 0; frame < PATIENCE_FRAMES && !centre; ++frame) {
            centre = driver->CentreOf(name);
            if (!centre) driver->Step();
        }
        ASSERT_TRUE(centre) << "nothing named " << name << " can be tapped in " << Scenes::CurrentName();
        driver->Tap(*centre);
        driver->Step(2);
    }

    /// From the map through the store and the first pack to its setup screen.
    void OpenSetup() {
        Tap("store");
        WaitForScene("PuzzleStore");
        Tap("tile");
        WaitForScene("PictureSet");
        Tap("play");
        WaitForScene("LevelSelect");
    }

    void WaitForScene(std::string_view scene) {
        for (int frame = 0; frame < PATIENCE_FRAMES && Scenes::CurrentName() != scene; ++frame) driver->Step();
        ASSERT_EQ(Scenes::CurrentName(), scene);
        driver->Step(60);
    }

    /// The text of the first active node of that name, or of the node at that path.
    std::string TextOf(std::string_view name) {
        SceneNode* node =
            name.find('/') == std::string_view::npos ? Scenes::FindActive(name) : Scenes::Everything().Find(name);
        Text* text = node ? node->Get<Text>() : nullptr;
        return text ? text->GetText() : "<no text " + std::string(name) + ">";
    }

    /// The player as the game server knows them.
    JsonValue ServerPlayer() {
        httplib::Client client("127.0.0.1", server.Port());
        const auto reply = client.Post("/v2/user/login", {{"X-AUTH", LocalServer::API_TOKEN}},
                                       httplib::Params{{"playerId", SavedGameData::Instance->playerId}});
        return JsonValue::Parse(reply->body)["data"];
    }

    TempDir folder;
    LocalServer server;
    fs::path package;
    std::unique_ptr<Driver> driver;
};

TEST_F(MainRoadTest, FromTheMapThroughAPackToASolvedPictureAndALevelUp) {
    Start();
    ASSERT_EQ(Scenes::CurrentName(), "World");
    const int coinsAtStart = GlobalStore::Instance->Coin();
    ASSERT_EQ(GlobalStore::Instance->Level, 1);

    // The first-run hint shows the way, and the store lists the packs by tab.
    EXPECT_TRUE(Scenes::FindActive("choose-hint"));
    Tap("store");
    WaitForScene("PuzzleStore");
    EXPECT_EQ(TextOf("name"), "By the Water");
    Tap("tile");
    WaitForScene("PictureSet");
    EXPECT_EQ(TextOf("title"), "By the Water");
    EXPECT_TRUE(Scenes::FindActive("guide"));

    // The download of the whole pack fills its bar and ends with every picture stored.
    Tap("download");
    for (int frame = 0; frame < PATIENCE_FRAMES && !SavedGameData::Instance->CheckPackDownloaded("4"); ++frame) {
        driver->Step();
    }
    EXPECT_TRUE(SavedGameData::Instance->CheckPackDownloaded("4"));
    const int pictures = ConfigPacks::GetConfig("4")->photoCount;
    EXPECT_EQ(TextOf("label"), fmt::format("{0} / {0}", pictures));

    // Play opens the first unfinished picture on the setup screen; 10x10 pieces earn a level-up.
    Tap("play");
    WaitForScene("LevelSelect");
    auto* carousel = Scenes::FindAll<PictureScroller>().front();
    EXPECT_EQ(carousel->CurrentIndex(), 0);
    for (int step = 0; step < 6; ++step) Tap("more");
    driver->Step(30);
    EXPECT_EQ(GlobalStore::Instance->ShardsNumLevelDesc(), "10x10");
    EXPECT_EQ(TextOf("rewardText") == "", false);
    // The outlines over the centred picture are the baked ones of 10x10 pieces, and a share will draw them too.
    ASSERT_TRUE(GlobalStore::Instance->gridMask);
    EXPECT_EQ(GlobalStore::Instance->gridMask, carousel->CurrentPage()->Shards->GetSprite());
    EXPECT_TRUE(carousel->CurrentPage()->Shards->Node().ActiveInHierarchy());
    Tap("play");
    WaitForScene("Game");
    const GlobalStore& store = *GlobalStore::Instance;
    EXPECT_EQ(store.BoardGridWidth, 10);
    EXPECT_FLOAT_EQ(store.BoardMaxScale, 2.5f);
    ASSERT_TRUE(store.picture);
    ASSERT_TRUE(store.stamp);
    ASSERT_TRUE(store.configPicture);
    EXPECT_EQ(store.configPicture->packId, "4");
    EXPECT_TRUE(fs::exists(store.ImageLocalPath));
    EXPECT_EQ(SavedGameData::LastPlayPackId(), "4");

    // The solved picture: 40 coins, claimed plain; 40 experience fills level 1 and brings its gift.
    SceneNode* panel = Scenes::Everything().Find("reward");
    ASSERT_TRUE(panel);
    UIPanelReward& reward = *panel->Get<UIPanelReward>();
    reward.Init(40);
    panel->SetActive(true);
    driver->Step(20);
    EXPECT_EQ(TextOf("times"), "X3");
    Tap("claim");
    driver->Step(60 * 12);
    const int bonus = ConfigLevel::GetConfig(2)->bonus;
    EXPECT_EQ(GlobalStore::Instance->Level, 2);
    EXPECT_EQ(GlobalStore::Instance->Exp, 0);
    EXPECT_EQ(GlobalStore::Instance->Coin(), coinsAtStart + 40 + bonus);
    const auto played = [](std::string_view clip) {
        return std::find(Audio::Played().begin(), Audio::Played().end(), clip) != Audio::Played().end();
    };
    EXPECT_TRUE(played("sounds/stamp-1.wav") && played("sounds/stamp-9.wav")) << "each stamp piece sounds";
    EXPECT_TRUE(played("sounds/level-up.wav"));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(Scenes::Everything().Find("continue")->ActiveSelf());

    // The next picture's award, claimed after a video: 20 coins six times over, and no level-up.
    const int coinsBefore = GlobalStore::Instance->Coin();
    reward.Init(20);
    panel->SetActive(true);
    driver->Step(20);
    EXPECT_EQ(TextOf("times"), "X6");
    Tap("ad");
    // The plain claim waits while the video is on its way: a tap on it now grants nothing more.
    driver->Tap(Scenes::FindActive("claim")->WorldBounds().Center());
    driver->Step(60 * 5);
    EXPECT_EQ(reward.AwardFinal(), 120);
    EXPECT_EQ(GlobalStore::Instance->Coin(), coinsBefore + 120);
    EXPECT_EQ(GlobalStore::Instance->Level, 2);
    EXPECT_FALSE(panel->ActiveSelf());

    // The server heard the same, as the next start's login shows.
    driver->Step(60);
    const JsonValue player = ServerPlayer();
    EXPECT_EQ(player["coin"].AsInt(), coinsBefore + 120);
    EXPECT_EQ(player["level"].AsInt(), 2);
    EXPECT_EQ(player["exp"].AsInt(), 40);  // 10x10 pieces earn 40, whatever the coins.

    // A level-up from the second level asks for a rating when the next setup screen opens; the first did not.
    GlobalStore::Instance->Exp = ConfigLevel::GetConfig(2)->exp - 1;
    reward.Init(20);
    panel->SetActive(true);
    driver->Step(20);
    Tap("claim");
    driver->Step(60 * 12);
    EXPECT_EQ(GlobalStore::Instance->Level, 3);
    EXPECT_FALSE(Scenes::FindActive("rate-us"));
    Scenes::Load("LevelSelect");
    WaitForScene("LevelSelect");
    driver->Step(2, true, true);  // The prompt shows over a blurred picture of the screen, drawn first.
    EXPECT_TRUE(Scenes::FindActive("rate-us"));
}

TEST_F(MainRoadTest, AStoreTabAsksOnlyForItsOwnThumbnails) {
    Start();
    Tap("store");
    WaitForScene("PuzzleStore");
    const auto tabs = Scenes::FindAll<UIPuzzleStoreTabButton>();
    ASSERT_GE(tabs.size(), 2u);
    const SceneNode& list = *Scenes::Everything().Find("grid/viewport/list");
    // Held back, the thumbnails wait in the queue: after two changes of tab only the last tab's are there.
    DownloadManager& downloads = *DownloadManager::Instance;
    downloads.SetPaused(true);
    for (const std::size_t tab : {std::size_t{1}, std::size_t{0}}) {
        driver->Tap(tabs[tab]->Node().WorldBounds().Center());
        driver->Step(2);
    }
    EXPECT_GT(list.ChildCount(), 0);
    EXPECT_EQ(downloads.QueuedCount(), list.ChildCount());
    downloads.SetPaused(false);
}

TEST_F(MainRoadTest, AChosenPieceShapeIsStoredAndShownByItsPictureAndOutlines) {
    Start();
    OpenSetup();
    Tap("shape");
    Tap("3");
    driver->Step(10);
    EXPECT_EQ(GlobalStore::Instance->ShardShape(), 3);
    const auto* icon = Scenes::Everything().Find("options/shape/icon")->Get<Image>();
    EXPECT_EQ(icon->GetSprite(), Assets::LoadSprite("images/shape_leaf"));
    EXPECT_EQ(GlobalStore::Instance->gridMask, Assets::LoadSprite("images/grid_4x4_leaf"));
    EXPECT_FALSE(Scenes::Everything().Find("shapes/list")->ActiveInHierarchy());
}

TEST_F(MainRoadTest, PlayOnTheTitleLeadsANewPlayerToThePacks) {
    driver.reset();
    Driver::Options options;
    options.dataDir = folder.Path() / "data";
    options.settingsFile = server.SettingsFile();
    options.packageDir = package;
    options.seed = 7;
    driver = std::make_unique<Driver>(options);
    driver->Step(30);
    Tap("play");
    for (int frame = 0; frame < PATIENCE_FRAMES && Scenes::CurrentName() == "Loading"; ++frame) driver->Step();
    // A new player's first map opens the store in its place, once.
    ASSERT_TRUE(Scenes::CurrentName() == "World" || Scenes::CurrentName() == "PuzzleStore") << Scenes::CurrentName();
    EXPECT_FALSE(SavedGameData::Instance->playerId.empty());
    driver->Step(60);
    if (Scenes::CurrentName() == "World") Tap("store");
    WaitForScene("PuzzleStore");
    Tap("tile");
    WaitForScene("PictureSet");
    Tap("play");
    WaitForScene("LevelSelect");
    EXPECT_EQ(TextOf("counter/label"), "1/" + std::to_string(GlobalStore::Instance->packPhotoDetails.size()));
    Tap("back");
    WaitForScene("PictureSet");
    Tap("back");
    WaitForScene("PuzzleStore");
    // A new player's first way back to the map shows the store in its place, once; the next reaches the map.
    Tap("back");
    WaitForScene("PuzzleStore");
    Tap("back");
    WaitForScene("World");
}

TEST_F(MainRoadTest, WithTheServersGoneTheStartTriesThePictureFourTimesThenSaysSoAndStaysOnTheSetupScreen) {
    Start();
    OpenSetup();
    server.Stop();
    Tap("play");
    const auto boxes = [] {
        std::vector<std::string> texts;
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) {
            if (!box->Answered()) texts.push_back(box->Node().Find("panel/message")->Get<Text>()->GetText());
        }
        return texts;
    };
    // Three waits of two seconds lie between the four tries.
    int frames = 0;
    for (; frames < 12 * 60 && boxes().empty(); ++frames) driver->Step();
    EXPECT_GE(frames, 6 * 60 - 10);
    EXPECT_EQ(boxes(), std::vector<std::string>{"The internet connection is lost. Please check it and try again."});
    EXPECT_EQ(Scenes::CurrentName(), "LevelSelect");
    driver->Step(30);
    Tap("button-1");
    driver->Step(30);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(MainRoadTest, TheButtonsOfTheMapTheListsAndThePackScreenClickAndTheBackKeyLeavesThem) {
    Start();
    PrefsStore::SetInt("GuideToStore", 2);  // A new player's once-only way to the store is not looked at here.
    const auto backKey = [&] {
        driver->QueueEvent(PlatformEvent::Type::Back);
        driver->Step(2);
    };
    const auto clickedTap = [&](std::string_view button) {
        const auto clicks = [] {
            return std::count(Audio::Played().begin(), Audio::Played().end(), "sounds/click.wav");
        };
        const auto before = clicks();
        Tap(button);
        EXPECT_GT(clicks(), before) << button << " makes no sound";
    };
    struct Case {
        std::string_view button, scene;
    };
    for (const Case& screen :
         {Case{"stamps", "LevelStamp"}, Case{"new-packs", "NewPacks"}, Case{"store", "PuzzleStore"}}) {
        clickedTap(screen.button);
        WaitForScene(screen.scene);
        backKey();
        WaitForScene("World");
    }
    // The setup screen goes back to the pack screen, and that to the list it was opened from.
    clickedTap("store");
    WaitForScene("PuzzleStore");
    clickedTap("tile");
    WaitForScene("PictureSet");
    clickedTap("play");
    WaitForScene("LevelSelect");
    backKey();
    WaitForScene("PictureSet");
    backKey();
    WaitForScene("PuzzleStore");
}

TEST_F(MainRoadTest, StartAsksForTheStampOnlyOnceThePictureHasArrived) {
    Start();
    OpenSetup();
    LevelSelectPicture& page = *Scenes::FindAll<PictureScroller>().front()->CurrentPage();
    ASSERT_TRUE(page.detail);
    const PhotoInfo picture = *page.detail;
    const fs::path stamp = folder.Path() / "data" / CachePaths::IMAGE_FOLDER / "stamps/images/1.jpg";
    ASSERT_FALSE(fs::exists(stamp));

    // A picture that the content server does not have: after its tries the player hears of it, and no stamp came.
    page.detail->hash = "missing";
    Tap("play");
    for (int frame = 0; frame < PATIENCE_FRAMES && !Scenes::FindActive("message"); ++frame) driver->Step();
    EXPECT_EQ(TextOf("message"), "The internet connection is lost. Please check it and try again.");
    EXPECT_EQ(Scenes::CurrentName(), "LevelSelect");
    EXPECT_FALSE(fs::exists(stamp));

    driver->Step(60);  // The box drops in from above.
    Tap("button-1");
    // With the picture there, the stamp follows it and the game starts with both.
    page.detail = picture;
    Tap("play");
    WaitForScene("Game");
    EXPECT_TRUE(fs::exists(stamp));
    EXPECT_TRUE(GlobalStore::Instance->stamp);
}

TEST_F(MainRoadTest, APackForCoinsIsBoughtWithEnoughAndRefusedWithout) {
    Start();
    const std::string player = SavedGameData::Instance->playerId;
    GlobalStore::Instance->configPhotoPack = ConfigPacks::GetConfig("8");  // 150 coins; a new player has fewer.
    GlobalStore::Instance->PushScene(NavigationKey::WORLD);
    Scenes::Load("PictureSet");
    WaitForScene("PictureSet");
    EXPECT_FALSE(Scenes::FindActive("play"));
    Tap("buy");
    driver->Step(30);
    EXPECT_EQ(Scenes::CurrentName(), "PictureSet");
    EXPECT_FALSE(SavedGameData::Instance->IsPaid("8"));
    // The refusal opens the coin store over the pack, with no message of its own.
    ASSERT_TRUE(Scenes::FindActive("coin-store"));
    EXPECT_TRUE(driver->CentreOf("close"));
    EXPECT_FALSE(Scenes::FindActive("message"));
    // The store opened by the refusal is not counted as the player's tap on the coin counter.
    const auto logged = [](std::string_view name) {
        return std::ranges::count_if(Analytics::Records(), [name](const JsonValue& record) {
            const JsonValue* event = record.Find("name");
            return event && event->AsString() == name;
        });
    };
    EXPECT_EQ(logged("coin_pay"), 1);
    EXPECT_EQ(logged("click_coin_store"), 0);

    // With the coins that a few pictures earn, the purchase goes through and the first picture opens.
    httplib::Client client("127.0.0.1", server.Port());
    for (int i = 0; i < 4; ++i) {
        client.Post("/v2/award/photo_done", {{"X-AUTH", LocalServer::API_TOKEN}},
                    httplib::Params{{"playerId", player}, {"award", "20"}, {"awardBase", "20"}});
    }
    const int before = ServerPlayer()["coin"].AsInt();
    // The coin store that the refusal opened lies over the pack until it is closed.
    ASSERT_TRUE(Scenes::FindActive("coin-store"));
    EXPECT_FALSE(driver->CentreOf("buy"));
    Tap("close");
    Tap("buy");
    WaitForScene("LevelSelect");
    // The warning of a player without a bound account stays over the picture that opened.
    EXPECT_EQ(TextOf("message"), "Don't delete the app in order not to lose game data");
    EXPECT_TRUE(SavedGameData::Instance->IsPaid("8"));
    EXPECT_EQ(GlobalStore::Instance->Coin(), before - 150);
    EXPECT_EQ(ServerPlayer()["coin"].AsInt(), before - 150);
}

TEST_F(MainRoadTest, TheContinueDialogResumesAHalfDoneBoardAfterARestart) {
    // A pack's picture, and one that was resumed from the list of unfinished pictures: a pack's picture too.
    for (const GlobalStore::PACK_TYPE type : {GlobalStore::PT_NORMAL, GlobalStore::PT_PROGRESS}) {
        SCOPED_TRACE(int(type));
        Start();
        const std::string image = (folder.Path() / "board.jpg").string();
        fs::copy(fs::path(PACKAGE_DIR) / "data/share-image.jpg", image, fs::copy_options::overwrite_existing);
        LastGameInfo info;
        info.gameType = type;
        info.packId = "4";
        info.photoId = "1";
        info.options = {false, false, "6x6"};
        info.imagePath = image;
        PrefsStore::SetString("last_game_info", WriteLastGameInfo(info));
        SavedGameData::SaveGameState(R"({"done-count":17})", GameStateKey("4", "1", 6, 6, false, false));
        PrefsStore::Save();

        Start();
        ASSERT_EQ(Scenes::CurrentName(), "World");
        driver->Step(180);
        SceneNode* dialog = Scenes::FindActive("dialog");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(TextOf("dialog/progress/label"), "47%");
        EXPECT_EQ(PrefsStore::GetString("last_game_info", ""), "");
        Tap("continue");
        WaitForScene("Game");
        ASSERT_EQ(Scenes::CurrentName(), "Game");
        EXPECT_EQ(GlobalStore::Instance->PackType, type);
        EXPECT_EQ(GlobalStore::Instance->BoardGridWidth, 6);
        EXPECT_EQ(GlobalStore::Instance->configPicture->photoId, "1");
        EXPECT_EQ(GlobalStore::Instance->ShardsNumLevelDesc(), "6x6");
        EXPECT_FALSE(GlobalStore::Instance->packPhotoDetails.empty());
    }
}

}  // namespace
