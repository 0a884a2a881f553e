/*
 * Drives an animator built from YAML frame by frame and reads the results off the node: its
 * transform, its child's active flag and the recorder's journal. One controller covers looping,
 * triggers, bool conditions, events and end transitions, and a second, broken one covers error
 * reporting. Sixty steps make a second, and the states follow on from each other, so the step
 * counts have to be read as one sequence.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/faults.h"
#include "engine/widgets/recorder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

class AnimatorTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterComponent<Animator>("Animator");
    }
};

// Keys start with their time in seconds, followed by the value. Idle, being listed first, is the
// starting state; pop leaves by itself at its end, while open stays until its bool is false again.
constexpr const char* BADGE = R"yaml(
- name: badge
  size: [100, 100]
  Recorder: {}
  Animator:
    controller:
      - state: idle
        loop: true
        tracks: [{property: rotation, keys: [[0, 0], [1, 90]]}]
        transitions:
          - {to: pop, trigger: pop}
          - {to: open, when: {open: true}}
      - state: pop
        tracks:
          - {property: scale, keys: [[0, 1], [0.5, 2], [1, 1]]}
          - {node: star, property: active, keys: [[0, false], [0.25, true]]}
        events: [{time: 0.5, handler: "Recorder::Note(peak)"}]
        transitions: [{to: idle, atEnd: true}]
      - state: open
        tracks: [{property: position, keys: [[0, 0, 0], [0.5, 100, 50]]}]
        transitions: [{to: idle, when: {open: false}}]
  children:
    - {name: star, active: false}
)yaml";

TEST_F(AnimatorTest, PlaysAStateFollowsATriggerAndFiresAnEvent) {
    SceneNode& badge = *Build(BADGE)[0];
    Animator& animator = *badge.Get<Animator>();
    Recorder& recorder = *badge.Get<Recorder>();
    Step(30);
    EXPECT_NEAR(badge.LocalEuler().z, 45, 0.1f) << "idle turns it";
    Step(45);
    // 75 frames are 1.25 seconds, so the one-second loop is a quarter through its second round:
    // 22.5 of 90 degrees.
    EXPECT_NEAR(badge.LocalEuler().z, 22.5f, 0.1f) << "and loops";

    animator.SetTrigger("pop");
    Step();
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
    // The step that takes the transition shows pop at time 0; the star only turns on at 0.25
    // seconds.
    EXPECT_FALSE(badge.Find("star")->ActiveSelf());
    Step(30);
    EXPECT_NEAR(badge.LocalScale().x, 2, 0.05f);
    EXPECT_TRUE(badge.Find("star")->ActiveSelf());
    EXPECT_THAT(recorder.journal, ElementsAre("peak"));
    Step(31);
    EXPECT_FLOAT_EQ(badge.LocalScale().x, 1);
    Step(31);
    // Had the trigger stayed set, pop would have played again and its event would have added a
    // second "peak".
    EXPECT_THAT(recorder.journal, ElementsAre("peak")) << "back in idle, since the trigger was used up";

    animator.SetBool("open", true);
    Step(40);
    // Forty frames go past the last key at 0.5 seconds, and the state, which doesn't loop, holds
    // its final value.
    EXPECT_EQ(badge.AnchoredPosition(), Vec2(100, 50));
    animator.SetBool("open", false);
    Step();
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_FLOAT_EQ(badge.LocalEuler().z, 0) << "enabled again, it starts from the first state";
}

TEST_F(AnimatorTest, AMistakeInTheControllerNamesFileAndLine) {
    const std::string broken = R"yaml(
- name: badge
  Animator:
    controller:
      - state: idle
        transitions: [{to: nowhere}]
)yaml";
    try {
        Build(broken);
        FAIL() << "a transition to a missing state loads";
    } catch (const AssetError& error) {
        EXPECT_THAT(error.what(), HasSubstr("test.yaml:6"));
        EXPECT_THAT(error.what(), HasSubstr("nowhere"));
    }
}

}  // namespace
