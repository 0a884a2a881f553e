// The bar over the jigsaw board by touch: it keeps its buttons below a camera's cut-out and the board below itself,
// a tray command holds every finger off the board and the bar for a moment, a command's tip does not push the tips
// that wait behind it away, and once the picture is done the bar and the tray leave and take no touch.

#include <set>
#include <vector>

#include "core/global_store.h"
#include "core/i18n.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "jigsaw/ui_game_panel_setting.h"
#include "jigsaw/ui_game_top.h"
#include "jigsaw_player.h"
#include "platform/phone/stand_ins.h"
#include "ui/msg_box.h"

namespace {

constexpr float SCREEN_HEIGHT = 1920;  // The journeys' screen, where one canvas unit is one pixel.
constexpr float BAR_HEIGHT = 208;
constexpr float TRAY_HEIGHT = 560;
constexpr int BLOCK_FRAMES = 24;  // 0.4 s.

class TopBar : public JigsawJourney {
protected:
    void TearDown() override { StandIns::SetSafeArea(0, 0, 1080, SCREEN_HEIGHT); }

    /// The nodes of the bar, or of another panel, that a handler answers on, as the driver's tree shows them.
    std::vector<JsonValue> BarControls(std::string_view panel = "game/top") {
        const JsonValue tree = driver->Handle(JsonValue::Parse(R"({"do":"tree"})"))["nodes"];
        const int bar = Scenes::Everything().Find(panel)->Id();
        // Parents come before their children.
        std::set<int> inBar{bar};
        std::vector<JsonValue> controls;
        for (const JsonValue& node : tree.Items()) {
            if (node["parent"].IsNull() || !inBar.contains(node["parent"].AsInt())) continue;
            inBar.insert(node["id"].AsInt());
            if (node.Has("handlers")) controls.push_back(node);
        }
        return controls;
    }

    static float Top(const JsonValue& node) {
        return static_cast<float>(node["rect"][1].AsNumber() + node["rect"][3].AsNumber());
    }

    std::string Tip() {
        const SceneNode* tip = Scenes::Everything().Find("game/tip");
        return tip->ActiveSelf() ? tip->Find("label")->Get<Text>()->GetText() : std::string();
    }

    bool Blocked() { return Scenes::Everything().Find("game/input-pause")->ActiveSelf(); }
    bool PreviewShown() { return Scenes::Everything().Find("game/preview")->ActiveSelf(); }
};

TEST_F(TopBar, KeepsItsButtonsBelowTheCutOutAndTheBoardBelowItself) {
    for (const float notch : {0.0f, 132.0f}) {
        SCOPED_TRACE(notch);
        Launch();
        StandIns::SetSafeArea(0, 0, 1080, SCREEN_HEIGHT - notch);
        Start("6x6", true);  // A small board starts locked, and says so in the tip line.
        driver->Step(2);
        const float safeTop = SCREEN_HEIGHT - notch;

        const std::vector<JsonValue> controls = BarControls();
        ASSERT_EQ(controls.size(), 7u);  // Exit, settings, frame first, all in, all out, lock, preview.
        for (const JsonValue& control : controls) {
            SCOPED_TRACE(control["name"].AsString());
            EXPECT_LE(Top(control), safeTop);
            EXPECT_TRUE(control["hit"].AsBool());
        }
        // The band still reaches the screen's edge, behind the cut-out.
        const Rect band = Scenes::Everything().Find("game/top/band")->WorldBounds();
        EXPECT_GE(band.y + band.height, SCREEN_HEIGHT);
        const Rect tip = Scenes::Everything().Find("game/tip")->WorldBounds();
        EXPECT_LE(tip.y + tip.height, safeTop - BAR_HEIGHT);

        // The board's area runs from below the bar to the tray, and the board starts inside it.
        const float viewTop = Scenes::Everything().Find("game/top/view-top")->Position().y;
        EXPECT_NEAR(viewTop, safeTop - BAR_HEIGHT - 24, 0.5f);
        const float viewBottom = Scenes::Everything().Find("game/play/view-bottom")->Position().y;
        EXPECT_GE(viewBottom, TRAY_HEIGHT);
        const Rect board = Game().BoardNode().WorldBounds();
        EXPECT_NEAR(board.Center().y, (viewTop + viewBottom) / 2, 0.5f);
        EXPECT_LE(board.y + board.height, viewTop + 0.5f);
        EXPECT_GE(board.y, viewBottom - 0.5f);

        // A finger on the bar's buttons reaches them.
        TapNode("preview-button");
        driver->Step(5);
        EXPECT_TRUE(PreviewShown());
        TapNode("preview");
        driver->Step(5);
        EXPECT_FALSE(PreviewShown());
        TapNode("lock-toggle");
        driver->Step();
        EXPECT_FALSE(GlobalStore::Instance->LockScreen);
    }
}

TEST_F(TopBar, GrownOverTheCutOutItStillLeavesTheScreenWhenThePictureIsDone) {
    StandIns::SetSafeArea(0, 0, 1080, SCREEN_HEIGHT - 132);
    Start("4x4", false);
    Solve();
    driver->Step(60);
    const Rect band = Scenes::Everything().Find("game/top/band")->WorldBounds();
    EXPECT_GE(band.y, SCREEN_HEIGHT);
}

TEST_F(TopBar, OnceThePictureIsDoneNeitherItNorTheTrayTakesATouch) {
    Start("4x4", false);
    TapNode("lock-toggle");  // The board may be moved.
    driver->Step(4 * 60);    // Until the tips have faded.
    const auto centres = [this](std::string_view panel) {
        std::vector<Vec2> found;
        for (const JsonValue& control : BarControls(panel)) {
            const JsonValue& rect = control["rect"];
            found.push_back(Rect{float(rect[0].AsNumber()), float(rect[1].AsNumber()), float(rect[2].AsNumber()),
                                 float(rect[3].AsNumber())}
                                .Center());
        }
        return found;
    };
    const std::vector<Vec2> bar = centres("game/top"), tray = centres("game/tray");
    ASSERT_EQ(bar.size(), 7u);
    ASSERT_EQ(tray.size(), 2u);  // Rows and sizes.
    Solve();
    // Neither while they slide away nor once they are gone (the slide takes 0.5 s) does a touch reach them.
    SceneNode& top = *Scenes::Everything().Find("game/top");
    SceneNode& trayPanel = *Scenes::Everything().Find("game/tray");
    const auto unreached = [&] {
        for (const std::string_view panel : {"game/top", "game/tray"}) {
            for (const JsonValue& control : BarControls(panel)) {
                EXPECT_FALSE(control["hit"].AsBool()) << control["name"].AsString();
            }
        }
        for (const std::vector<Vec2>* were : {&bar, &tray}) {
            for (const Vec2 at : *were) {
                const auto hits = Input::Raycast(at);
                EXPECT_TRUE(hits.empty() || (!hits.front()->IsInside(top) && !hits.front()->IsInside(trayPanel)));
            }
        }
    };
    unreached();
    // A finger where the bar's buttons were, as they leave: no exit box, panel, preview, lock or tip.
    for (const Vec2 at : bar) driver->Tap(at);
    driver->Step(5);
    EXPECT_TRUE(Scenes::FindAll<MsgBox>().empty());
    EXPECT_TRUE(Scenes::FindAll<UIGamePanelSetting>().empty());
    EXPECT_FALSE(PreviewShown());
    EXPECT_FALSE(GlobalStore::Instance->LockScreen);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(Scenes::CurrentName(), "Game");
    driver->Step(30);
    unreached();
}

TEST_F(TopBar, ACommandHoldsFingersOffTheBarForAMomentAndASecondPressHoldsThemLonger) {
    Start("6x6", false);
    TapNode("lock-toggle");  // The board may be moved.
    driver->Step(30);
    const auto preview = *driver->CentreOf("preview-button");
    const Vec2 board = Game().BoardNode().WorldBounds().Center();
    TapNode("all-out");
    EXPECT_TRUE(Blocked());
    // The blocker lies over the bar too: its buttons are out of reach, and a tap on one does nothing.
    EXPECT_FALSE(driver->CentreOf("preview-button"));
    EXPECT_FALSE(driver->CentreOf("all-in"));
    driver->Tap(preview);
    driver->Step(5);
    EXPECT_FALSE(PreviewShown());
    // Nor does a finger on the board pan it.
    Drag(board, board + Vec2{150, 0});
    EXPECT_FLOAT_EQ(Game().BoardNode().WorldBounds().Center().x, board.x);

    // A second press while it shows starts its 0.4 s again.
    UIGameTop& bar = *Scenes::FindAll<UIGameTop>().front();
    bar.OnClickAllOut();
    driver->Step(BLOCK_FRAMES - 4);
    EXPECT_TRUE(Blocked());
    driver->Step(6);
    EXPECT_FALSE(Blocked());
    Drag(board, board + Vec2{150, 0});
    EXPECT_GT(Game().BoardNode().WorldBounds().Center().x, board.x + 100);
    driver->Tap(preview);
    driver->Step(5);
    EXPECT_TRUE(PreviewShown());
}

TEST_F(TopBar, ACommandsTipGoesFirstAndTheWaitingTipFollows) {
    Start("4x4", true);  // Locked: its tip shows, and the turning pieces' tip waits behind it.
    EXPECT_EQ(Tip(), "Screen locked.");
    driver->Step(60);
    TapNode("frame-toggle");
    driver->Step();
    EXPECT_EQ(Tip(), "Frame pieces together first.");
    driver->Step(int(3.4f * 60));
    EXPECT_EQ(Tip(), I18N::GetText("ready", "Rotate on"));
    driver->Step(int(3.4f * 60));
    EXPECT_EQ(Tip(), "");
}

}  // namespace
