/*
 * Opens message boxes through the UI manager and checks their texts, their slide in and out, and
 * which callback each kind of answer runs. The boxes appear over a separate screen node, which
 * lets the tests send the back key to both and destroy the screen while a box is open. Half a
 * second is stepped after opening so that the box is at rest before it is used.
 */
#include "ui/msg_box.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "support/ui_manager_node.h"
#include "ui/back_swipe_ops.h"
#include "ui/ui_manager.h"
#include "ui_fixture.h"

namespace {

class MsgBoxTest : public UiTest {
protected:
    // The manager's node is spliced in as a child of the services canvas, whose order of 40 puts
    // it above the screen's 0.
    MsgBoxTest() {
        Build(R"(
- name: services
  Canvas: {order: 40}
  children:
)" + UI_MANAGER_NODE +
              R"(- {name: screen, anchor: stretch, Canvas: {order: 0}}
)");
        Step();
    }

    // Returns the first box found, or null when there is none; the loop body runs at most once.
    static SceneNode* OpenBox() {
        for (MsgBox* box : Scenes::FindAll<MsgBox>()) return &box->Node();
        return nullptr;
    }

    static Vec2 Centre(SceneNode& box, std::string_view name) { return box.Find(name)->WorldBounds().Center(); }

    int pressed = 0;
    int closed = 0;
};

TEST_F(MsgBoxTest, ANoticeDropsInAndTakesOneAnswerThenGoes) {
    UIManager::Instance->ShowMsgNotify(
        "Saved", std::nullopt, [this] { ++pressed; }, [this] { ++closed; });
    SceneNode* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find("message")->Get<Text>()->GetText(), "Saved");
    EXPECT_EQ(box->Find("button-1/label")->Get<Text>()->GetText(), "OK");  // The table's text for the key.

    SceneNode& panel = *box->Find("panel");
    const float rest = 960;                              // The middle of the screen.
    EXPECT_NEAR(panel.Position().y, rest + 1920, 0.5f);  // It starts a screen's height above.
    Seconds(0.5f);
    EXPECT_NEAR(panel.Position().y, rest, 0.5f);

    // The position is read once, before the first tap, because the button moves as soon as the box
    // starts to leave.
    const Vec2 button = Centre(*box, "button-1");
    Tap(button);
    Tap(button);  // During the slide-out: the purchase must not go twice.
    EXPECT_EQ(pressed, 1);
    // A button press runs its own callback only; the close callback belongs to the back key, as
    // the next test shows.
    EXPECT_EQ(closed, 0);
    Seconds(0.5f);
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(MsgBoxTest, TheBackKeyClosesTheBoxOnTopAndThenReachesTheScreen) {
    SceneNode& screen = *Scenes::FindActive("screen");
    int screenBacks = 0;
    // The screen's handler is registered before the box exists, so the box has to take precedence
    // as the later one.
    BackSwipeOps::Ensure(screen, &screen, [&] { ++screenBacks; });
    MsgBox& box = UIManager::Instance->CreateMsgBox2();
    box.SetParameters(
        "Delete?", "DELETE", "CANCEL", [this] { ++pressed; }, {}, [this] { ++closed; });
    Seconds(0.5f);

    Queue(PlatformEvent::Type::Back);
    Step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(screenBacks, 0);
    // The box must be gone before the second press, or that press would not test the screen's
    // handler.
    Seconds(0.6f);
    EXPECT_EQ(OpenBox(), nullptr);

    Queue(PlatformEvent::Type::Back);
    Step(2);
    EXPECT_EQ(screenBacks, 1);
    EXPECT_EQ(pressed, 0);
}

TEST_F(MsgBoxTest, MissingTextsKeepTheTemplatesAndACallbackOfAGoneScreenDoesNothing) {
    SceneNode& screen = *Scenes::FindActive("screen");
    MsgBox& box = UIManager::Instance->CreateMsgBoxExit();
    // Bind ties the callback to the screen node, so it does nothing once that node is destroyed.
    box.SetParameters(std::nullopt, std::nullopt, std::nullopt, Bind(&screen, [this] { ++pressed; }), {}, {});
    SceneNode& node = box.Node();
    EXPECT_EQ(node.Find("message")->Get<Text>()->GetText(), "Your board is saved. You can finish it any time.");
    EXPECT_EQ(node.Find("button-1/label")->Get<Text>()->GetText(), "Start again");
    Seconds(0.5f);

    screen.DestroyImmediate();
    // The box outlives the screen and still takes the tap: it closes as usual, though the bound
    // callback stays silent.
    Tap(Centre(node, "button-1"));
    EXPECT_EQ(pressed, 0);
    Seconds(0.5f);
    EXPECT_EQ(OpenBox(), nullptr);
}

}  // namespace
