/*
 * Checks which component hears a touch, in what order its events come, and what polled input
 * reports. Touch and wheel events take effect with the next Step, so the number of events a test
 * sends before a Step decides what merges into one frame. The components write what reaches them
 * into a journal shared by all of them, with the x position where one is given. The scene from
 * SetUp has an item on a draggable list, and a hidden cover over both.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/schema.h"
#include "engine/widgets/register.h"
#include "support/stage_fixture.h"

using ::testing::ElementsAre;

namespace {

/// Writes down every press and click that reaches it, with the position.
class Key : public Component, public PressHandler, public ClickHandler {
public:
    static void Describe(Schema<Key>& schema) { schema.Field("label", &Key::label); }
    // A single static list for all keys and pads, so events of different nodes stand in the order
    // they came. It outlasts a test, and SetUp clears it.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    void OnPointerDown(PointerEvent&) override { Write("down"); }
    void OnPointerUp(PointerEvent& event) override { Write("up", event.position); }
    void OnPointerClick(PointerEvent& event) override {
        // Written before the callback runs, so the click is on record whatever the callback does
        // to the node.
        Write("click", event.position);
        if (onClick) onClick();
    }

    std::string label;
    std::function<void()> onClick;

protected:
    // The default of -1 stands for no position. Otherwise x is added without its fraction: label
    // "item", "up" and x = 530 give "item.up 530".
    void Write(const char* what, Vec2 at = {-1, -1}) {
        Journal().push_back(label + "." + what + (at.x >= 0 ? " " + std::to_string(int(at.x)) : ""));
    }
};

/// Takes drags too.
class Pad : public Key, public DragHandler {
public:
    // Takes over the fields of Key, so a pad's label can be set in the scene text too.
    static void Describe(Schema<Pad>& schema) { schema.Inherit<Key>(); }

    void OnBeginDrag(PointerEvent&) override { Write("begin"); }
    void OnDrag(PointerEvent& event) override { Write("drag", event.position); }
    void OnEndDrag(PointerEvent& event) override { Write("end", event.position); }
};

class PointerTest : public StageTest {
protected:
    void SetUp() override {
        RegisterComponent<Key>("Key");
        RegisterComponent<Pad>("Pad");
        Key::Journal().clear();
        // A list that drags, and on it an item that only takes presses and clicks; a hidden pad on top.
        nodes = Build(R"(
- name: list
  anchor: bottom-left
  size: [1000, 1000]
  Pad: {label: list}
  children:
    - name: item
      size: [200, 200]
      Key: {label: item}
- name: cover
  active: false
  anchor: stretch
  Pad: {label: cover}
)");
        // One frame before any touch, so the tests begin with a scene that has already run.
        Step();
    }

    std::vector<std::string>& journal = Key::Journal();
    std::vector<SceneNode*> nodes;
    const Vec2 centre{500, 500};
};

TEST_F(PointerTest, ATapPressesAndClicksTheTopmostNode) {
    Tap(centre);
    // The list under the item handles presses and clicks as well, but hears nothing: the topmost
    // handler takes the tap.
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up 500", "item.click 500"));
}

TEST_F(PointerTest, ADragThatAnotherNodeTakesEndsThePressAndCancelsTheClick) {
    Touch(PlatformEvent::Type::TouchDown, centre);
    Step();
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(5, 0));
    Step();
    EXPECT_THAT(journal, ElementsAre("item.down")) << "no drag before ten pixels";
    // 20 pixels is past the threshold of ten. The item takes no drags, so the drag goes to the
    // list above it in the tree, and the item's press ends without a click. Both moves fall into
    // one frame, hence the release at 530.
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(20, 0));
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(30, 0));
    Step();
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(40, 0));
    Touch(PlatformEvent::Type::TouchUp, centre + Vec2(50, 0));
    Step();
    EXPECT_THAT(journal, ElementsAre("item.down", "list.begin", "item.up 530", "list.end 550"))
        << "moves merge per frame, and the lift brings no drag event before it";
}

TEST_F(PointerTest, TheLiftBringsReleaseClickAndDragEndInThatOrder) {
    // With the item hidden, the list is both pressed and dragged. No other node takes the press
    // away, so it still gets its click after the drag.
    nodes[0]->Find("item")->SetActive(false);
    Touch(PlatformEvent::Type::TouchDown, centre);
    Step();
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(20, 0));
    Step();
    // The first move past the threshold brings just the begin; this one, a frame later, brings the
    // drag event.
    Touch(PlatformEvent::Type::TouchMove, centre + Vec2(30, 0));
    Step();
    Touch(PlatformEvent::Type::TouchUp, centre + Vec2(40, 0));
    Step();
    EXPECT_THAT(journal, ElementsAre("list.down", "list.begin", "list.drag 530", "list.up 540", "list.click 540",
                                     "list.end 540"));
}

TEST_F(PointerTest, HiddenNodesAndCancelledTouchesGetNoClick) {
    Touch(PlatformEvent::Type::TouchDown, centre);
    Step();
    // A cancelled touch still ends the press with an up, so a pressed node is released, but no
    // click follows.
    Touch(PlatformEvent::Type::TouchCancel, centre);
    Step();
    nodes[1]->SetActive(true);
    // Above the list, which ends at y = 1000, so the cover alone can take this tap.
    Tap({900, 1500});
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up 500", "cover.down", "cover.up 900", "cover.click 900"));
}

TEST_F(PointerTest, AnImageThatCatchesTapsKeepsThemFromWhatLiesBeneathButNotFromItsOwner) {
    RegisterEngineComponents();
    // Built after the scene from SetUp, these nodes lie over it, and a tap at the centre meets
    // them first.
    std::vector<SceneNode*> dims = Build(R"(
- {name: plain, anchor: stretch, Image: {}}
- {name: dim, anchor: stretch, active: false, Image: {catchesTaps: true}}
- name: dialog
  anchor: stretch
  active: false
  Key: {label: dialog}
  children:
    - {name: dim, anchor: stretch, Image: {catchesTaps: true}}
)");
    Step();
    Tap(centre);
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up 500", "item.click 500")) << "a plain image lets taps by";
    journal.clear();
    dims[1]->SetActive(true);
    Step();
    Tap(centre);
    // The image catches the tap and has no handler on itself or above it, so the tap ends there
    // and the item below hears nothing.
    EXPECT_THAT(journal, ElementsAre());
    dims[1]->SetActive(false);
    dims[2]->SetActive(true);
    Step();
    Tap(centre);
    // The same image inside a dialog passes the tap up to the Key on its parent.
    EXPECT_THAT(journal, ElementsAre("dialog.down", "dialog.up 500", "dialog.click 500"));
}

TEST_F(PointerTest, AClickMayDestroyItsOwnNode) {
    SceneNode* item = nodes[0]->Find("item");
    // The node dies in its own click. The first tap must still finish cleanly, and the second
    // finds the list where the item was.
    item->Get<Key>()->onClick = [item] { item->Destroy(); };
    Tap(centre);
    Tap(centre);
    EXPECT_THAT(journal, ElementsAre("item.down", "item.up 500", "item.click 500", "list.down", "list.up 500",
                                     "list.click 500"));
}

TEST_F(PointerTest, PolledTouchesFollowTheFingersAndTheWheelPinchesWhereNothingScrolls) {
    Touch(PlatformEvent::Type::TouchDown, centre, 3);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // With no new event the finger stays in the list as stationary. After the lift it is reported
    // as ended for one frame and is then gone.
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    Touch(PlatformEvent::Type::TouchUp, centre, 3);
    Step();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());

    PlatformEvent wheel;
    wheel.type = PlatformEvent::Type::Wheel;
    // This point lies above the list, over nothing that scrolls, so the wheel is turned into two
    // touches that pinch.
    wheel.x = 540;
    wheel.y = 1500;
    wheel.notches = 2;
    events.push_back(wheel);
    Step(2);
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    const float before = glm::length(Input::Touches()[1].position - Input::Touches()[0].position);
    Step();
    const float after = glm::length(Input::Touches()[1].position - Input::Touches()[0].position);
    // Turning the wheel by positive notches moves the two touches apart. The test asks that the
    // gap grows, not by how much.
    EXPECT_GT(after, before);
}

}  // namespace
