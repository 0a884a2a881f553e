// The settings panel over the board, by touch: it stops the clock while it shows, stores each setting as it changes,
// applies it to the board, and a game started later shows the same settings.

#include <fmt/format.h>

#include <cmath>

#include "core/global_store.h"
#include "core/saved_game_data.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "jigsaw/tray_layout.h"
#include "jigsaw_player.h"
#include "platform/device.h"
#include "platform/phone/stand_ins.h"

namespace {

constexpr const char* PANEL = "game/panel-setting/panel/";

class SettingsPanel : public JigsawJourney {
protected:
    SceneNode& Node(const std::string& path) {
        SceneNode* node = Scenes::Everything().Find(path.empty() ? "game/panel-setting/panel" : PANEL + path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }

    /// A finger on a slider's track, at a share of its length.
    void TapSlider(const std::string& row, float share) {
        const Rect track = Node(row + "/slider/handle-area").WorldBounds();
        driver->Tap({track.x + track.width * share, track.Center().y});
        driver->Step(2);
    }

    void TapAt(const std::string& path) {
        driver->Tap(Node(path).WorldBounds().Center());
        driver->Step(2);
    }

    float SliderValue(const std::string& row) { return Node(row + "/slider").Get<Slider>()->Value(); }
    bool IsOn(const std::string& path) { return Node(path).Get<Toggle>()->IsOn(); }
    std::string Label(const std::string& row) { return Node(row + "/percent").Get<Text>()->GetText(); }

    void OpenPanel() {
        TapNode("setting-button");
        driver->Step(30);
        ASSERT_TRUE(Node("").ActiveInHierarchy());
    }
};

TEST_F(SettingsPanel, StoresEachSettingAppliesItAndHoldsTheClock) {
    Start("4x4", false);
    driver->Step(60);
    OpenPanel();
    // The clock stands still while the panel shows, and its label shows the time of the game.
    const float held = Game().GameTime();
    driver->Step(120);
    EXPECT_EQ(Game().GameTime(), held);
    EXPECT_TRUE(Game().IsPopupDlgShow());

    const bool vibrate = SavedGameData::Vibrate(), effects = SavedGameData::Flash();
    TapAt("switches/vibrate/toggle");
    TapAt("switches/effects/toggle");
    EXPECT_EQ(SavedGameData::Vibrate(), !vibrate);
    EXPECT_EQ(SavedGameData::Flash(), !effects);

    TapAt("themes/theme-night");
    EXPECT_EQ(SavedGameData::ThemeIdx(), 3);
    EXPECT_TRUE(Scenes::Everything().Find("game/theme-night")->ActiveSelf());
    EXPECT_FALSE(Scenes::Everything().Find("game/table/theme-felt")->ActiveSelf());

    TapSlider("hint", 0.8f);
    const float hint = SliderValue("hint");
    EXPECT_NEAR(hint, 0.8f, 0.05f);
    EXPECT_FLOAT_EQ(GlobalStore::Instance->HintLevel(), hint);
    EXPECT_FLOAT_EQ(Scenes::Everything().Find("game/play/board/board-image")->Get<Image>()->GetColor().a, hint);
    EXPECT_EQ(Label("hint"), fmt::format("{}%", int(std::floor(hint * 100))));

    TapSlider("magnet", 0.6f);
    EXPECT_FLOAT_EQ(GlobalStore::Instance->Magnetic(), SliderValue("magnet"));

    // A colour is stored at once and shown on the preview; the pieces take it with the OK button only.
    const MaterialPtr& pieces = Game().PieceMaterial();
    const MaterialPtr preview = Node("colour/preview/picture").Get<Image>()->GetMaterial();
    TapSlider("colour/sliders/saturation", 0.1f);
    const float saturation = SliderValue("colour/sliders/saturation");
    EXPECT_LT(saturation, 0.7f);
    EXPECT_FLOAT_EQ(GlobalStore::Instance->Saturation(), saturation);
    EXPECT_FLOAT_EQ(preview->GetFloat("_Saturation"), saturation);
    EXPECT_FLOAT_EQ(pieces->GetFloat("_Saturation"), 1);
    TapAt("colour/ok");
    EXPECT_FLOAT_EQ(pieces->GetFloat("_Saturation"), saturation);
    // Default puts the sliders back at the picture's own colours, on the preview; the pieces wait for OK again.
    TapSlider("colour/sliders/contrast", 0.9f);
    TapAt("colour/default");
    EXPECT_FLOAT_EQ(SliderValue("colour/sliders/contrast"), 1);
    EXPECT_EQ(Label("colour/sliders/contrast"), "50%");
    EXPECT_FLOAT_EQ(GlobalStore::Instance->Contrast(), 1);
    EXPECT_FLOAT_EQ(preview->GetFloat("_Saturation"), 1);
    EXPECT_FLOAT_EQ(pieces->GetFloat("_Saturation"), saturation);
    TapSlider("colour/sliders/brightness", 0.75f);
    const float brightness = SliderValue("colour/sliders/brightness");
    TapAt("colour/ok");

    TapAt("close");
    EXPECT_FALSE(Node("").ActiveInHierarchy());
    driver->Step(60);
    EXPECT_GT(Game().GameTime(), held);

    // A new run of the game on the same data: the board and the panel show what was stored.
    driver->Step(120);
    Launch();
    Start("4x4", false);
    driver->Step(10);
    EXPECT_TRUE(Scenes::Everything().Find("game/theme-night")->ActiveSelf());
    EXPECT_FLOAT_EQ(Scenes::Everything().Find("game/play/board/board-image")->Get<Image>()->GetColor().a, hint);
    EXPECT_FLOAT_EQ(Game().PieceMaterial()->GetFloat("_Brightness"), brightness);
    EXPECT_FLOAT_EQ(Game().PieceMaterial()->GetFloat("_Saturation"), 1);
    OpenPanel();
    EXPECT_EQ(IsOn("switches/vibrate/toggle"), !vibrate);
    EXPECT_EQ(IsOn("switches/effects/toggle"), !effects);
    EXPECT_TRUE(IsOn("themes/theme-night"));
    EXPECT_FALSE(IsOn("themes/theme-felt"));
    EXPECT_FLOAT_EQ(SliderValue("hint"), hint);
    EXPECT_FLOAT_EQ(SliderValue("colour/sliders/brightness"), brightness);
    EXPECT_EQ(Label("colour/sliders/saturation"), "50%");
    // The back key closes the panel, and the clock runs on.
    driver->QueueEvent(PlatformEvent::Type::Back);
    driver->Step(2);
    EXPECT_FALSE(Node("").ActiveInHierarchy());
    EXPECT_FALSE(Game().IsPopupDlgShow());
    // The panel came to rest where the scene puts it.
    EXPECT_NEAR(Node("").WorldBounds().Center().y, 1920 / 2 - 40, 1);
}

TEST_F(SettingsPanel, HasNoHintRowWithThePictureOff) {
    JigsawPuzzle puzzle;
    puzzle.pieces = "4x4";
    puzzle.pictureOff = true;
    puzzle.picture = MakePicture(256);
    StartJigsaw(*driver, puzzle);
    driver->Step(10);
    OpenPanel();
    EXPECT_FALSE(Node("hint").ActiveSelf());
    EXPECT_FALSE(Node("hint-rule").ActiveSelf());
    EXPECT_TRUE(Node("magnet").ActiveSelf());
}

TEST_F(SettingsPanel, TheTipLineSaysTheLockThenTheTurningAndGoesOnATap) {
    Start("4x4", true);  // A small board starts locked.
    const auto tip = [] {
        const SceneNode* node = Scenes::Everything().Find("game/tip");
        return node->ActiveSelf() ? node->Find("label")->Get<Text>()->GetText() : std::string();
    };
    EXPECT_EQ(tip(), "Screen locked.");
    driver->Step(int(3.4f * 60));
    EXPECT_EQ(tip(), "Rotate on");
    TapNode("tip");
    driver->Step(30);
    EXPECT_EQ(tip(), "");
    TapNode("lock-toggle");
    driver->Step();
    EXPECT_FALSE(GlobalStore::Instance->LockScreen);
    EXPECT_EQ(tip(), "Screen can be moved and zoomed.");
}

TEST_F(SettingsPanel, ThePreviewShowsThePuzzlesOwnPictureAndHoldsTheBoard) {
    Start("6x6", false);
    TapNode("preview-button");
    driver->Step(10);
    const SceneNode& preview = *Scenes::Everything().Find("game/preview");
    ASSERT_TRUE(preview.ActiveSelf());
    EXPECT_EQ(preview.Find("card/picture")->Get<Image>()->GetSprite(), GlobalStore::Instance->picture);
    EXPECT_TRUE(Game().IsPopupDlgShow());
    TapNode("preview");
    driver->Step(10);
    EXPECT_FALSE(preview.ActiveSelf());
}

TEST_F(SettingsPanel, TheTrayMakesRoomForABannerUnlessTheGameIsFreeOfAds) {
    struct Case {
        bool adFree, bannersHidden;
        int navigationBar;
        bool room;
    };
    for (const Case& c : {Case{false, false, 0, true}, Case{false, false, 10000, false}, Case{true, false, 0, false},
                          Case{false, true, 0, false}}) {
        SCOPED_TRACE(c.room);
        GlobalStore::Instance->tempRemoveAds = c.adFree;
        GlobalStore::Instance->HideBannerAds = c.bannersHidden;
        StandIns::SetNavigationBarHeight(c.navigationBar);
        GlobalStore::Instance->SetCandidateRowCount(2);  // The tray at its tallest.
        Start("4x4", false);
        // A banner is 50 density pixels high, here in layout units.
        const float room =
            c.room ? BannerSpace(Device::Dpi(), 0, Scenes::Everything().Find("game")->WorldScale().y) : 0;
        const SceneNode& tray = *Scenes::Everything().Find("game/tray");
        EXPECT_NEAR(tray.Size().y, 560 + room, 0.01f);
        // The board starts clear of the tray.
        const Rect board = Game().BoardNode().WorldBounds(), below = tray.WorldBounds();
        EXPECT_GE(board.y, below.y + below.height - 1);
    }
}

TEST_F(SettingsPanel, TheTrayMarksThePuzzlesOptionsAndTheCoins) {
    struct Case {
        const char* pieces;
        bool rotate, pictureOff;
    };
    for (const Case& c : {Case{"4x4", false, true}, Case{"10x10", true, false}}) {
        SCOPED_TRACE(c.pieces);
        JigsawPuzzle puzzle;
        puzzle.pieces = c.pieces;
        puzzle.allowRotate = c.rotate;
        puzzle.pictureOff = c.pictureOff;
        puzzle.picture = MakePicture(256);
        StartJigsaw(*driver, puzzle);
        driver->Step(10);
        const std::string options = "game/tray/tray-info/options/";
        EXPECT_EQ(Scenes::Everything().Find(options + "count")->Get<Text>()->GetText(), c.pieces);
        EXPECT_EQ(Scenes::Everything().Find(options + "rotation")->ActiveSelf(), c.rotate);
        EXPECT_EQ(Scenes::Everything().Find(options + "hint")->ActiveSelf(), !c.pictureOff);
        // The counter follows the balance.
        GlobalStore::Instance->SetCoin(GlobalStore::Instance->Coin() + 7);
        driver->Step();
        EXPECT_EQ(Scenes::Everything().Find("game/tray/tray-info/coins/amount")->Get<Text>()->GetText(),
                  std::to_string(GlobalStore::Instance->Coin()));
    }
}

}  // namespace
