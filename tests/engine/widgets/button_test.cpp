/*
 * Builds small one-button scenes, plays touches into them and reads the panel's journal to see
 * which clicks got through. The button's onClick names a handler on its parent's Recorder, so a
 * click shows up as "ok". The last two tests hang code on onNote to change the scene from inside a
 * click.
 */
#include <gmock/gmock.h>

#include "engine/faults.h"
#include "engine/widgets/recorder.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr Vec2 CENTER{540, 960};  // Where a top-level node lies unless it is placed elsewhere.

class ButtonTest : public WidgetTest {
protected:
    /// A button in the middle of the screen, below a panel that records its clicks.
    Recorder& BuildButton(const std::string& buttonFields, const std::string& panelExtra = "") {
        // The extra panel line lands at the indentation of the panel's own fields. The button's
        // fields go last in its braces, where an empty string just leaves a trailing comma, which
        // YAML allows.
        auto nodes = Build(R"yaml(
- name: panel
  size: [1080, 1920]
  Recorder: {}
  )yaml" + panelExtra + R"yaml(
  children:
    - name: ok
      size: [200, 100]
      Button: {onClick: "Recorder::Note(ok)", )yaml" +
                           buttonFields + "}");
        return *nodes[0]->Get<Recorder>();
    }
};

TEST_F(ButtonTest, ATapClicks) {
    Recorder& recorder = BuildButton("");
    Step();
    Tap(CENTER);
    EXPECT_THAT(recorder.journal, ElementsAre("ok"));
    // The button covers x 440 to 640, so x 840 misses it.
    Tap(CENTER + Vec2(300, 0));
    EXPECT_THAT(recorder.journal, ElementsAre("ok")) << "a tap beside it";
}

TEST_F(ButtonTest, ADisabledButtonOrOneUnderALockedGroupDoesNothing) {
    Recorder& disabled = BuildButton("interactable: false");
    Step();
    Tap(CENTER);
    EXPECT_THAT(disabled.journal, IsEmpty());
    // Goes before the second build, which puts another panel in the same place.
    disabled.Node().DestroyImmediate();

    Recorder& locked = BuildButton("", "CanvasGroup: {interactable: false}");
    Step();
    Tap(CENTER);
    EXPECT_THAT(locked.journal, IsEmpty());
    locked.Node().Get<CanvasGroup>()->interactable = true;
    Tap(CENTER);
    EXPECT_THAT(locked.journal, ElementsAre("ok"));
}

TEST_F(ButtonTest, APressScalesItUntilTheFingerLifts) {
    Recorder& recorder = BuildButton("pressScale: 0.9");
    SceneNode& button = *recorder.Node().Find("ok");
    Step();
    Touch(PlatformEvent::Type::TouchDown, CENTER);
    Step();
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.9f);
    Touch(PlatformEvent::Type::TouchUp, CENTER);
    Step();
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1);
}

TEST_F(ButtonTest, AHandlerMayDestroyItsOwnButtonOrTheWholeScene) {
    for (const bool whole : {false, true}) {
        Recorder& recorder = BuildButton("");
        Ref<SceneNode> panel = &recorder.Node();
        Ref<SceneNode> button = recorder.Node().Find("ok");
        recorder.onNote = [&recorder, whole] {
            // Looked up before the destruction, because the recorder that holds this function goes
            // with the panel when whole is true.
            SceneNode& gone = whole ? recorder.Node() : *recorder.Node().Find("ok");
            gone.DestroyImmediate();
        };
        Step();
        Tap(CENTER);
        Step();
        EXPECT_FALSE(button);
        EXPECT_EQ(static_cast<bool>(panel), !whole);
        // With whole false only the button went, so the panel must make room for the next round.
        if (panel) panel->DestroyImmediate();
    }
}

TEST_F(ButtonTest, AHandlerMayAskForAnotherSceneAndGoOnUsingItsNodes) {
    Recorder& recorder = BuildButton("");
    bool swapped = false;
    engine.GetStage().afterSceneSwap = [&swapped] { swapped = true; };
    recorder.onNote = [&recorder] {
        Stage::Current().RequestScene("widgets-test-empty");
        recorder.Node().Find("ok")->Destroy();
        recorder.Node().SetName("still here");
    };
    Step();
    // Pressed and lifted by hand, so that the click and the scene swap both fall in the one Step
    // that is expected to throw.
    Touch(PlatformEvent::Type::TouchDown, CENTER);
    Step();
    Touch(PlatformEvent::Type::TouchUp, CENTER);
    // The scene is missing from the package, so the swap fails once the old scene has gone; that is enough here.
    EXPECT_THROW(Step(), AssetError);
    EXPECT_FALSE(swapped);
    EXPECT_TRUE(Stage::Current().Root().Children().empty());
}

}  // namespace
