#include "ui/back_key_routing.h"

#include <gtest/gtest.h>

#include "support/stage_fixture.h"

namespace {

class BackKeyRoutingTest : public StageTest {
protected:
    /// Frames of 1/60 s from `from` (seconds), with a key-down at the listed frames.
    void Run(int frames, std::initializer_list<int> pressAt = {}) {
        for (int i = 0; i < frames; ++i) {
            const bool pressed = std::find(pressAt.begin(), pressAt.end(), i) != pressAt.end();
            routing.Step(now, FRAME, pressed);
            now += FRAME;
        }
    }

    BackKeyRouting routing;
    float now = 1;
    SceneNode& screen = SceneNode::Create("screen", nullptr);
    SceneNode& dialog = SceneNode::Create("dialog", nullptr);
};

TEST_F(BackKeyRoutingTest, PressesWithinHalfASecondCountOnceAndDoNotLengthenTheWait) {
    routing.Incr(screen);
    Run(1, {0});
    EXPECT_TRUE(routing.Check(screen));
    EXPECT_FALSE(routing.Check(screen));  // One press reaches one taker once.

    // A second press 0.3 s after the first is dropped; a third at 0.6 s is taken.
    routing.Reset();
    Run(37, {0, 18, 36});
    EXPECT_TRUE(routing.Check(screen));

    // A press that nobody takes lapses after a second of frames.
    routing.Decr(screen);
    Run(61, {0});
    routing.Incr(screen);
    EXPECT_FALSE(routing.Check(screen));
}

TEST_F(BackKeyRoutingTest, TheNodeOnTopTakesThePressAndADeadTopGivesWay) {
    routing.Incr(screen);
    routing.Incr(dialog);
    Run(1, {0});
    EXPECT_FALSE(routing.Check(screen));
    EXPECT_TRUE(routing.Check(dialog));

    // Registering again moves a node to the top; the dialog's death hands the key back to the screen.
    routing.Incr(screen);
    routing.Incr(dialog);
    dialog.DestroyImmediate();
    Run(31, {30});
    EXPECT_TRUE(routing.Check(screen));
}

TEST_F(BackKeyRoutingTest, AWaitingPressGoesToANodeEnabledWithinTheSecondUnlessCancelled) {
    Run(30, {0});
    EXPECT_EQ(routing.Registered(), 0u);
    routing.Incr(screen);
    EXPECT_TRUE(routing.Check(screen));

    Run(31, {30});
    routing.Reset();  // A scene change.
    EXPECT_FALSE(routing.Check(screen));
}

}  // namespace
