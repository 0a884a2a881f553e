/*
 * Checks when actions run rather than what they change: how time passes through sequences, repeats
 * and parallels, and what starting, stopping, destroying and throwing do in the middle of a step.
 * `Note` makes callbacks that record a name and the frame number, `Run` advances that number with
 * the clock, and the tests compare the resulting list. The number runs on through a whole test, so
 * a second part of a test counts from where the first one stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "actions/action_fixture.h"
#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/transform_actions.h"
#include "engine/faults.h"

namespace Actions {
namespace {

using SceneNodeExt::RunAction;
using SceneNodeExt::StopAllActions;
using SceneNodeExt::StopAllActionsByTagId;
using ::testing::ElementsAre;

// A wait of 0.5 s thus ends in its second frame with 0.1 s left over, which tells whether
// leftovers are kept or dropped.
constexpr float STEP = 0.3f;

/// Notes in which frame each callback ran.
class TimingTest : public ActionFixture {
protected:
    void Run(int frames, float seconds = STEP) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the step, so callbacks of the first frame record 1.
            ++frame;
            Frame(seconds);
        }
    }

    std::shared_ptr<CallFunc> Note(std::string name) {
        // The frame number is read when the callback runs, not when it is made; the name is copied
        // into the lambda.
        return CallFunc::Create([this, name] { calls.push_back(name + "@" + std::to_string(frame)); });
    }

    int frame = 0;
    std::vector<std::string> calls;
};

// The leftover of each finished child goes to the next, so a chain of delays keeps its total on time.
TEST_F(TimingTest, SequencePassesLeftoverTimeOn) {
    auto sequence = Sequence::Create(DelayTime::Create(0.5f), Note("f"), DelayTime::Create(0.5f), Note("g"));
    RunAction(node, sequence);
    Run(3);
    EXPECT_THAT(calls, ElementsAre("f@2"));
    EXPECT_FALSE(sequence->Done);
    Run(1);
    EXPECT_THAT(calls, ElementsAre("f@2", "g@4"));
    EXPECT_TRUE(sequence->Done);
    EXPECT_EQ(Manager().RunningCount(), 0u);

    // At 0.4 s frames the second wait ends in frame 5 only if the first one's leftover counts.
    RunAction(node, Sequence::Create(DelayTime::Create(0.5f), DelayTime::Create(0.5f), Note("h")));
    // The counter goes on with 5, 6 and 7. The first wait ends at 0.8 s with 0.3 s over, and 0.4 s
    // more completes the second in frame 7; without the leftover it would take until frame 8.
    Run(3, 0.4f);
    EXPECT_THAT(calls, ElementsAre("f@2", "g@4", "h@7"));
}

TEST_F(TimingTest, InstantsAndZeroDelaysTakeNoTime) {
    RunAction(node, Sequence::Create(DelayTime::Create(0), Note("a"), Note("b"), DelayTime::Create(0), Note("c")));
    EXPECT_TRUE(calls.empty()) << "nothing runs inside RunAction";
    Run(1);
    EXPECT_THAT(calls, ElementsAre("a@1", "b@1", "c@1"));
}

TEST_F(TimingTest, AnEmptySequenceRunsUntilStopped) {
    auto empty = Sequence::Create();
    RunAction(node, empty);
    // With no child there is none whose end could finish the sequence, so whoever starts an empty
    // one has to stop it.
    Run(10);
    EXPECT_FALSE(empty->Done);
    StopAllActions(node);
    Run(1);
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

// A pass begins with the next frame's time, so a 0.5 s pass at 0.3 s frames recurs every 0.6 s.
TEST_F(TimingTest, RepeatRunsPassesFromTheNextFrameOn) {
    auto forever = Repeat::Create(Sequence::Create(DelayTime::Create(0.5f), Note("f")), Repeat::FOREVER);
    RunAction(node, forever);
    Run(6);
    // Each pass drops its 0.1 s leftover. If it were carried over, the third call would be due at
    // 1.5 s, in frame 5 instead of 6.
    EXPECT_THAT(calls, ElementsAre("f@2", "f@4", "f@6"));
    EXPECT_FALSE(forever->Done);

    StopAllActions(node);
    auto twice = Repeat::Create(Sequence::Create(DelayTime::Create(0.5f), Note("g")), 2);
    RunAction(node, twice);
    Run(6);
    EXPECT_THAT(calls, ElementsAre("f@2", "f@4", "f@6", "g@8", "g@10"));
    EXPECT_TRUE(twice->Done);
    // The count runs down with the passes, so a finished repeat holds 0 and no longer the number
    // it was made with.
    EXPECT_EQ(twice->times(), 0);
}

TEST_F(TimingTest, RepeatCountsOfZeroAndOne) {
    auto never = Repeat::Create(Note("never"), 0);
    RunAction(node, never);
    Run(1);
    EXPECT_TRUE(never->Done);
    EXPECT_TRUE(calls.empty());

    auto once = Repeat::Create(DelayTime::Create(0.25f), 1);
    // Driven by hand, without the manager, because the test needs the time that `Step` returns:
    // 0.3 - 0.25 = 0.05. The target has to be set before the first step.
    once->StartWithTarget(node);
    EXPECT_FLOAT_EQ(once->Step(STEP), STEP - 0.25f) << "one pass hands back its leftover";
    EXPECT_TRUE(once->Done);
}

TEST_F(TimingTest, RepeatedByActionsAddTheirDeltaEachPass) {
    node.SetLocalPosition(Vec3(10, 0, 0));
    // Each 0.2 s pass fits in one frame and starts from where the last one ended: x goes 10, 15,
    // 20, 25. The two spare frames show that it stops there.
    RunAction(node, Repeat::Create(MoveBy::Create(0.2f, Vec3(5, 1, 0), true), 3));
    Run(5);
    EXPECT_EQ(node.LocalPosition(), Vec3(25, 3, 0));
}

// A composite counts as 0.01 s in a parallel; a property interval counts with its own duration.
TEST_F(TimingTest, ParallelLastsForItsLongestChild) {
    auto parallel =
        Parallel::Create(MoveTo::Create(0.9f, Vec3(90, 0, 0), true), ScaleTo::Create(0.3f, Vec3(2)), Note("at once"));
    EXPECT_FLOAT_EQ(parallel->Duration, 0.9f);
    RunAction(node, parallel);
    Run(1);
    // The scale is complete after its own 0.3 s and does not stretch to the 0.9 s of the whole.
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    EXPECT_THAT(calls, ElementsAre("at once@1"));
    Run(1);
    EXPECT_FALSE(parallel->Done);
    Run(1);
    EXPECT_TRUE(parallel->Done);
    EXPECT_EQ(node.LocalPosition(), Vec3(90, 0, 0));
    // An instant takes no time, yet a parallel made of one alone has the default duration, not
    // zero.
    EXPECT_FLOAT_EQ(Parallel::Create(Note("x"))->Duration, ActionInterval::DEFAULT_DURATION);
}

TEST_F(TimingTest, ActionsStartedInsideTheStepWaitForTheNextFrame) {
    RunAction(node, Sequence::Create(Note("outer"), CallFunc::Create([this] {
                                         RunAction(node, Note("inner"));
                                         StopAllActions(node);  // Does not reach the action just queued.
                                     })));
    // What a callback starts during the step is queued for the next frame. The stop therefore
    // reaches only actions already running, and a callback cannot use it to take back what it has
    // just started.
    Run(1);
    EXPECT_THAT(calls, ElementsAre("outer@1"));
    Run(1);
    EXPECT_THAT(calls, ElementsAre("outer@1", "inner@2"));
}

TEST_F(TimingTest, StoppedActionsHaveNoFurtherEffect) {
    node.SetLocalPosition(Vec3(0));
    RunAction(node, MoveTo::Create(1, Vec3(100, 0, 0), true));
    RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("old")));
    Run(1);
    StopAllActions(node);
    // Started right after the stop and not touched by it. Its wait begins with frame 2 and ends in
    // frame 3, while the old callback would have run in frame 2.
    auto replacement = RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("new")));
    const Vec3 stoppedAt = node.LocalPosition();
    Run(3);
    EXPECT_THAT(calls, ElementsAre("new@3"));
    EXPECT_EQ(node.LocalPosition(), stoppedAt);
}

TEST_F(TimingTest, StopByTagLeavesOtherTagsRunning) {
    auto untagged = RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("untagged")));
    auto shine = RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("shine")));
    // A tag set after `RunAction` counts just like one set before it, as the next action shows.
    shine->TagId = 10000;
    auto page = Sequence::Create(DelayTime::Create(0.5f), Note("page"));
    page->TagId = 10001;
    RunAction(node, page);

    StopAllActionsByTagId(node, 10000);
    StopAllActionsByTagId(node, 42);  // Nothing runs with it.
    Run(2);
    EXPECT_THAT(calls, ElementsAre("untagged@2", "page@2"));

    RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("again")));
    // Actions without a tag carry 0, so this stops them as a group.
    StopAllActionsByTagId(node, 0);
    Run(2);
    EXPECT_THAT(calls, ElementsAre("untagged@2", "page@2"));
}

TEST_F(TimingTest, ReplaceActionKeepsOneActionOfATag) {
    SceneNodeExt::ReplaceAction(node, 7, Sequence::Create(DelayTime::Create(0.5f), Note("first")));
    SceneNodeExt::ReplaceAction(node, 7, Sequence::Create(DelayTime::Create(0.5f), Note("second")));
    // Started after the replacements and not stopped by them: a timer has a tag other than 7, or
    // none.
    SceneNodeExt::RunAfter(node, 0.5f, [this] { calls.push_back("timer"); });
    Run(2);
    EXPECT_THAT(calls, ElementsAre("second@2", "timer"));
}

TEST_F(TimingTest, TimersDieWithTheirNodeAndGoOnWhileItIsHidden) {
    SceneNode& doomed = SceneNode::Create("doomed", nullptr);
    RunAction(doomed, Sequence::Create(DelayTime::Create(0.5f), Note("doomed")));
    RunAction(node, Sequence::Create(DelayTime::Create(0.5f), Note("hidden")));
    node.SetActive(false);
    Run(1);
    // The wait stands at 0.3 of 0.5 s here. Nobody calls `StopAllActions`, so the manager itself
    // has to drop the actions of a node that is gone.
    doomed.DestroyImmediate();  // As a scene change does.
    Run(2);
    EXPECT_THAT(calls, ElementsAre("hidden@2"));
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

// The callback runs inside the manager's walk; the node's memory must outlast it, and nothing after it may act.
TEST_F(TimingTest, ACallbackMayDestroyItsOwnNode) {
    SceneNode& doomed = SceneNode::Create("doomed", nullptr);
    RunAction(doomed, Sequence::Create(CallFunc::Create([&doomed] { doomed.DestroyImmediate(); }), Note("after"),
                                       MoveBy::Create(1, Vec3(1), true)));
    RunAction(doomed, Sequence::Create(DelayTime::Create(0.5f), Note("other")));
    Run(3);
    // Destroying is stricter than stopping: neither the instant behind the callback in the same
    // step nor the node's other action may still run.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

// A stop from a child's callback takes hold at the sequence's next step; the instants after it in this step still run.
TEST_F(TimingTest, ACallbackMayStopItsOwnAction) {
    auto self = Sequence::Create(CallFunc::Create([this] { StopAllActions(node); }), Note("same step"),
                                 DelayTime::Create(0.5f), Note("later"));
    RunAction(node, self);
    Run(3);
    EXPECT_THAT(calls, ElementsAre("same step@1"));
    // A stopped action counts as done too, so `Done` does not tell whether it ran to its end.
    EXPECT_TRUE(self->Done);
}

TEST_F(TimingTest, AFinishedActionRunsAgainOnlyAfterAReset) {
    node.SetLocalPosition(Vec3(0));
    auto move = MoveBy::Create(0.3f, Vec3(10, 0, 0), true);
    RunAction(node, move);
    Run(1);
    // Handing over a finished action is harmless: it comes back as it is, and the node stays at 10
    // instead of moving on to 20.
    EXPECT_EQ(RunAction(node, move), move);
    Run(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 0, 0));

    // After a reset the action takes its start from the node again, so it ends at 50 + 10 = 60 and
    // not at a place remembered from the first run.
    move->reset();
    node.SetLocalPosition(Vec3(50, 0, 0));
    RunAction(node, move);
    Run(1);
    EXPECT_EQ(node.LocalPosition(), Vec3(60, 0, 0));
}

TEST_F(TimingTest, AThrowingCallbackLeavesTheRestForTheNextFrame) {
    int throws = 0;
    RunAction(node, CallFunc::Create([&throws] {
                  ++throws;
                  throw std::runtime_error("broken callback");
              }));
    RunAction(node, Note("behind it"));
    Run(1);
    EXPECT_THAT(Faults::Take(), ElementsAre(::testing::HasSubstr("broken callback")));
    // The throw cuts this frame's walk short, so the action started later has not had its turn
    // yet.
    EXPECT_TRUE(calls.empty());
    Run(1);
    // The throwing action is not tried again. If it were, it would throw in each frame and hold up
    // those behind it for good.
    EXPECT_EQ(throws, 1);
    EXPECT_THAT(calls, ElementsAre("behind it@2"));
}

TEST_F(TimingTest, ActionsOnNoNodeEndWithoutEffect) {
    auto orphan = RunAction(nullptr, Sequence::Create(Note("orphan")));
    Run(1);
    // Ends as done without running its children, so a caller waiting for `Done` does not wait
    // forever.
    EXPECT_TRUE(orphan->Done);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

}  // namespace
}  // namespace Actions
