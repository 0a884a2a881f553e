/*
 * Drives toggles and sliders by touch and from code, and compares their state, their visuals and
 * the handler calls in the Recorder's journal. Each fixture builds a scene, runs a frame and keeps
 * plain pointers into it, which last only as long as its nodes do. Touch positions follow from the
 * screen's middle at (540, 960).
 */
#include <gmock/gmock.h>

#include "engine/widgets/recorder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ToggleTest : public WidgetTest {
protected:
    /// Three toggles side by side, 200 apart, in one group; the first is on.
    void BuildGroup(bool allowSwitchOff) {
        const std::string toggle =
            "ToggleGroup: {allowSwitchOff: " + std::string(allowSwitchOff ? "true" : "false") + "}";
        auto nodes = Build(R"yaml(
- name: tabs
  size: [1080, 200]
  Recorder: {}
  )yaml" + toggle + R"yaml(
  children:
    - name: a
      position: [-200, 0]
      size: [150, 150]
      Toggle: {isOn: true, group: tabs, onValueChanged: "Recorder::Flag", onLook: a-on, offLook: a-off}
      children: [{name: a-on}, {name: a-off}]
    - name: b
      size: [150, 150]
      Toggle: {group: tabs, onValueChanged: "Recorder::Flag"}
    - name: c
      position: [200, 0]
      size: [150, 150]
      Toggle: {group: tabs, onValueChanged: "Recorder::Flag"}
)yaml");
        tabs = nodes[0];
        recorder = tabs->Get<Recorder>();
        Step();
    }
    // Both the node and its Toggle must exist, as neither lookup is checked.
    Toggle& Get(const char* name) const { return *tabs->Find(name)->Get<Toggle>(); }

    SceneNode* tabs = nullptr;
    Recorder* recorder = nullptr;
};

TEST_F(ToggleTest, AGroupKeepsOneOnAndRunsTheHandlersOfBoth) {
    BuildGroup(false);
    EXPECT_TRUE(tabs->Find("a-on")->ActiveSelf());
    EXPECT_FALSE(tabs->Find("a-off")->ActiveSelf());
    Tap({540, 960});
    // The tap hits the middle toggle. The one going off reports first, then the one coming on.
    EXPECT_THAT(recorder->journal, ElementsAre("a off", "b on"));
    EXPECT_FALSE(Get("a").IsOn());
    EXPECT_TRUE(Get("b").IsOn());
    EXPECT_FALSE(tabs->Find("a-on")->ActiveSelf());
    EXPECT_TRUE(tabs->Find("a-off")->ActiveSelf());

    recorder->journal.clear();
    Tap({540, 960});
    EXPECT_TRUE(Get("b").IsOn()) << "a tap does not switch off the one that is on";
    EXPECT_THAT(recorder->journal, IsEmpty());

    Get("c").SetIsOn(true);
    EXPECT_THAT(recorder->journal, ElementsAre("b off", "c on"));
    // The group still switches the other one off, but neither toggle reports it.
    Get("a").SetIsOnWithoutNotify(true);
    EXPECT_THAT(recorder->journal, ElementsAre("b off", "c on"));
    EXPECT_FALSE(Get("c").IsOn());
}

TEST_F(ToggleTest, AGroupThatAllowsItLetsATapSwitchOff) {
    BuildGroup(true);
    // The first toggle, which is on, has its middle at 540 - 200 = 340.
    Tap({340, 960});
    EXPECT_THAT(recorder->journal, ElementsAre("a off"));
    EXPECT_FALSE(Get("a").IsOn() || Get("b").IsOn() || Get("c").IsOn());
}

class SliderTest : public WidgetTest {
protected:
    /// A slider 400 wide from x 340 to 740, from 0 to 10.
    Slider& BuildSlider(const std::string& extra) {
        // The extra fields follow a comma that is already there, so they need none in front.
        auto nodes = Build(R"yaml(
- name: slider
  size: [400, 40]
  Recorder: {}
  Slider: {maxValue: 10, handle: handle, fill: fill, onValueChanged: "Recorder::Number", )yaml" +
                           extra + R"yaml(}
  children:
    - {name: fill-area, anchor: stretch, children: [{name: fill, anchor: stretch}]}
    - {name: handle-area, anchor: stretch, children: [{name: handle, size: [40, 40]}]}
)yaml");
        recorder = nodes[0]->Get<Recorder>();
        Step();
        return *nodes[0]->Get<Slider>();
    }

    Recorder* recorder = nullptr;
};

TEST_F(SliderTest, ATapAndADragSetWholeNumbersAndPlaceFillAndHandle) {
    Slider& slider = BuildSlider("wholeNumbers: true");
    Drag({488, 960}, {100, 0});  // From 3.7 to 6.2.
    EXPECT_FLOAT_EQ(slider.Value(), 6);
    // The value is (x - 340) / 400 * 10. The press at 488 gives 3.7, rounded to 4; the four moves
    // of 25 pixels give 4.325, 4.95, 5.575 and 6.2, so 4, 5, 6 and 6. Only a change of the rounded
    // value is reported.
    EXPECT_THAT(recorder->journal, ElementsAre("4", "5", "6"));
    // Anchors are fractions of the parent area, so 6 out of 10 puts the handle at 0.6.
    EXPECT_FLOAT_EQ(slider.Node().Find("handle")->AnchorMin().x, 0.6f);
    EXPECT_FLOAT_EQ(slider.Node().Find("fill")->AnchorMax().x, 0.6f);
    EXPECT_FLOAT_EQ(slider.Node().Find("fill")->AnchorMin().x, 0);

    slider.SetValue(42);
    // The 42 is held to maxValue before the handler runs, hence the "10" in the journal below.
    EXPECT_FLOAT_EQ(slider.Value(), 10);
    slider.SetValueWithoutNotify(2);
    EXPECT_THAT(recorder->journal, ElementsAre("4", "5", "6", "10"));
}

TEST_F(SliderTest, AProgressBarIgnoresFingers) {
    Slider& bar = BuildSlider("value: 3, interactable: false");
    // Starts at 7.5 on the scale, so a slider that took touches would leave 3.
    Drag({640, 960}, {50, 0});
    EXPECT_FLOAT_EQ(bar.Value(), 3);
    EXPECT_FLOAT_EQ(bar.Node().Find("fill")->AnchorMax().x, 0.3f);
    EXPECT_THAT(recorder->journal, IsEmpty());
}

}  // namespace
