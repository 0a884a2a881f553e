/*
 * Checks what actions write to a node: position, scale, rotation, colour, alpha, active flag and
 * renderer switch. A test sets start values, starts actions with `RunAction`, steps the fixture's
 * frames and reads the property back. To-actions are held to their target and By-actions to their
 * start plus the delta. Time matters as well: an action with nothing to change still has to last
 * its duration or finish, because whatever follows it in a sequence depends on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "actions/action_fixture.h"
#include "actions/composites.h"
#include "actions/instants.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace Actions {
namespace {

using SceneNodeExt::RunAction;
using ::testing::ElementsAre;

constexpr float DURATION = 0.5f;
constexpr float UNEVEN_FRAME = 0.07f;  // Does not divide `DURATION`, so the last step overshoots the clock.
// Ten frames make 0.7 s. The clock passes 0.5 s in the eighth, at 0.56 s, and the last two show
// that a finished action leaves its result alone.
constexpr int ENOUGH_FRAMES = 10;

// Looser than `ExpectPositionNear`, for world positions in the hundreds: near 400, neighbouring
// floats already lie about 3e-5 apart, more than the 1e-5 allowed there.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

class PropertyTest : public ActionFixture {
protected:
    void RunToEnd() { Frames(ENOUGH_FRAMES, UNEVEN_FRAME); }
};

// Start and target values that float arithmetic cannot take from one to the other in a straight line.
TEST_F(PropertyTest, ToActionsLandExactlyOnTheirTargets) {
    node.SetLocalPosition(Vec3(0.1f, 0.7f, 0));
    node.SetLocalScale(Vec3(0.3f));
    auto& image = node.Add<Image>();
    image.SetColor({0.1f, 0.2f, 0.7f, 0.3f});
    std::vector<float> counts;

    RunAction(node, MoveTo::Create(DURATION, Vec3(0.3f, 1.9f, 0), true));
    RunAction(node, ScaleTo::Create(DURATION, Vec3(0.7f, 1.1f, 1)));
    RunAction(node, TintTo::Create(DURATION, {0.9f, 0.3f, 0.1f, 0.7f}));
    RunAction(node, Numberic::Create(DURATION, 0.1f, 0.3f, [&counts](float value) { counts.push_back(value); }));
    RunToEnd();

    ExpectPositionNear(node.LocalPosition(), Vec3(0.3f, 1.9f, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(0.7f, 1.1f, 1));
    EXPECT_EQ(image.GetColor(), Color(0.9f, 0.3f, 0.1f, 0.7f));
    ASSERT_FALSE(counts.empty());
    // The last call has to carry the end value to the bit, although the clock overshoots it.
    EXPECT_EQ(counts.back(), 0.3f);

    // Started only after the first batch has ended: a fade writes the alpha that the tint also
    // sets, and a jump the position that the move sets, so together they would fight over one
    // value.
    RunAction(node, FadeTo::Create(DURATION, 0.9f));
    RunAction(node, JumpTo::Create(DURATION, Vec3(-0.3f, 0.1f, 0), 40, 3, true));
    RunToEnd();
    EXPECT_EQ(image.GetColor().a, 0.9f);
    ExpectPositionNear(node.LocalPosition(), Vec3(-0.3f, 0.1f, 0));
}

TEST_F(PropertyTest, ByActionsEndAtTheirStartPlusTheDelta) {
    const Vec3 start(0.1f, 0.7f, 0);
    node.SetLocalPosition(start);
    node.SetLocalScale(Vec3(0.3f));
    node.SetLocalEuler(Vec3(0, 0, 10));
    auto& image = node.Add<Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});

    RunAction(node, MoveBy::Create(DURATION, Vec3(0.2f, -0.3f, 0), true));
    RunAction(node, ScaleBy::Create(DURATION, Vec3(0.4f, 0.1f, 0)));
    RunAction(node, RotateBy::Create(DURATION, Vec3(0, 0, 35)));
    RunAction(node, TintBy::Create(DURATION, {0.3f, 0.3f, -0.1f, 0.2f}));
    RunToEnd();

    ExpectPositionNear(node.LocalPosition(), start + Vec3(0.2f, -0.3f, 0));
    // The expected value is a single float addition, so rounding gathered over eight frames must
    // not show in the result.
    EXPECT_EQ(node.LocalScale(), Vec3(0.3f) + Vec3(0.4f, 0.1f, 0));
    EXPECT_FLOAT_EQ(node.LocalEuler().z, 45);
    EXPECT_EQ(image.GetColor(), Color(0.1f, 0.2f, 0.3f, 0.4f) + Color(0.3f, 0.3f, -0.1f, 0.2f));

    // The jump starts where the move ended, so the expectation below adds both deltas.
    RunAction(node, JumpBy::Create(DURATION, Vec3(1, 2, 0), 30, 2, true));
    RunToEnd();
    ExpectPositionNear(node.LocalPosition(), start + Vec3(0.2f, -0.3f, 0) + Vec3(1, 2, 0));
}

TEST_F(PropertyTest, WorldMovesFollowThePositionOnTheScreen) {
    SceneNode& parent = SceneNode::Create("parent", nullptr);
    parent.SetLocalPosition(Vec3(100, 50, 0));
    parent.SetLocalScale(2);
    SceneNode& child = SceneNode::Create("child", &parent);

    RunAction(child, MoveTo::Create(DURATION, Vec3(300, 400, 0), false));
    RunToEnd();
    ExpectNear(child.Position(), Vec3(300, 400, 0));
    // The parent is asked for its world position instead of being assumed at (100, 50). Taking
    // that and the scale of 2 out shows that the world target was turned into the parent's space.
    ExpectNear(child.LocalPosition() * 2.0f, Vec3(300, 400, 0) - parent.Position());

    // A world delta: x goes from 300 to 260. Taken as a local delta, the parent's scale would
    // double it and x would end at 220.
    RunAction(child, MoveBy::Create(DURATION, Vec3(-40, 20, 0), false));
    RunToEnd();
    ExpectNear(child.Position(), Vec3(260, 420, 0));
}

// Several By-actions on one property add up frame by frame, and so does whatever else moves the node meanwhile.
TEST_F(PropertyTest, ByActionsAddUp) {
    node.SetLocalPosition(Vec3(0));
    RunAction(node, MoveBy::Create(1, Vec3(100, 0, 0), true));
    RunAction(node, MoveBy::Create(1, Vec3(0, 50, 0), true));
    // Half of both moves gives (50, 25). The drag makes it (57, 22), and the other half adds (50,
    // 25) again, which a move that wrote absolute positions would not do. Quarters are exact in
    // binary, so the results can be compared exactly.
    Frames(2, 0.25f);
    EXPECT_EQ(node.LocalPosition(), Vec3(50, 25, 0));
    node.SetLocalPosition(node.LocalPosition() + Vec3(7, -3, 0));  // A finger drags the node.
    Frames(2, 0.25f);
    EXPECT_EQ(node.LocalPosition(), Vec3(107, 47, 0));

    RunAction(node, ScaleBy::Create(1, Vec3(1, 1, 0)));
    RunAction(node, ScaleBy::Create(1, Vec3(1, 1, 0)));
    Frames(4, 0.25f);
    EXPECT_EQ(node.LocalScale(), Vec3(3, 3, 1));
}

TEST_F(PropertyTest, JumpsHopOnTheWay) {
    node.SetPosition(Vec3(0));
    RunAction(node, JumpBy::Create(1, Vec3(0), 20, 2, false));
    std::vector<float> heights;
    for (int i = 0; i < 4; ++i) {
        Frame(0.25f);
        heights.push_back(node.Position().y);
    }
    // Two hops in 1 s take 0.5 s each, so frames of 0.25 s fall in turn on the top of a hop and on
    // the ground.
    EXPECT_THAT(heights, ElementsAre(20, 0, 20, 0));
    EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(PropertyTest, FadeChangesTheCanvasGroupAloneWhenThereIsOne) {
    auto& image = node.Add<Image>();
    image.SetAlpha(0.6f);
    auto& group = node.Add<CanvasGroup>();
    group.alpha = 0.2f;
    RunAction(node, FadeIn::Create(DURATION));
    RunToEnd();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_EQ(image.GetColor().a, 0.6f);

    RunAction(node, FadeOut::Create(DURATION));
    // The fade starts from the group's present alpha of 1, so half of its time leaves 0.5.
    Frame(DURATION / 2);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

TEST_F(PropertyTest, FadeStartsFromTheSpriteRendererAndSetsBoth) {
    auto& image = node.Add<Image>();
    image.SetColor({1, 0, 0, 0.8f});
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.SetColor({0, 1, 0, 0.4f});
    RunAction(node, FadeTo::Create(1, 0));
    Frame(0.5f);
    // Halfway from the sprite's 0.4 to 0 is 0.2; a start from the image's 0.8 would give 0.4.
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.2f);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.2f);
    EXPECT_EQ(Vec3(image.GetColor()), Vec3(1, 0, 0));
    EXPECT_EQ(Vec3(sprite.GetColor()), Vec3(0, 1, 0));
}

TEST_F(PropertyTest, ActionsOnAMissingComponentStillTakeTheirTime) {
    auto fade = RunAction(node, FadeIn::Create(DURATION));
    auto tint = RunAction(node, TintTo::Create(DURATION, {1, 0, 0, 1}));
    // Seven frames make 0.49 s, just short of the duration, and the eighth passes it. An action
    // that ended at once here would pull everything behind it in a sequence forward.
    Frames(7, UNEVEN_FRAME);
    EXPECT_FALSE(fade->Done);
    EXPECT_FALSE(tint->Done);
    Frame(UNEVEN_FRAME);
    EXPECT_TRUE(fade->Done);
    EXPECT_TRUE(tint->Done);
}

// A jigsaw piece turns by a quarter; a target given as Euler angles turns the short way round.
TEST_F(PropertyTest, RotateToTakesTheShorterArc) {
    RunAction(node, RotateTo::Create(1, Vec3(0, 0, 270)));
    Frame(0.5f);
    // From 0 to 270 the short way is 90 degrees backwards, so the middle is -45, read back as 315.
    EXPECT_NEAR(node.LocalEuler().z, 315, 1e-3f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(node.LocalEuler().z, 270);

    // A full turn more names the same orientation, so the node must not move, not even halfway
    // through.
    RunAction(node, RotateTo::Create(1, node.LocalEuler() + Vec3(0, 0, 360)));
    Frame(0.5f);
    EXPECT_NEAR(node.LocalEuler().z, 270, 1e-3f);

    // The last rotation still has half of its second to run and would write the same angle as the
    // next one.
    SceneNodeExt::StopAllActions(node);
    RunAction(node, RotateTo::Create(0.2f, FromEuler(Vec3(0, 0, 180))));
    Frame(0.1f);
    EXPECT_NEAR(node.LocalEuler().z, 225, 1e-3f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(node.LocalEuler().z, 180);
}

TEST_F(PropertyTest, NumbericHandsTheValueAndTheArgumentsBack) {
    std::vector<float> values;
    std::vector<int> handedBack;
    RunAction(node, Numberic::Create(1, 0, 10,
                                     [&](float value, const std::vector<std::any>& args) {
                                         values.push_back(value);
                                         handedBack.push_back(std::any_cast<int>(args.at(0)));
                                     },
                                     {std::any(42)}));
    // Four frames fill the second. The fifth must bring no further call, and the start value 0 is
    // not handed out, since the first call comes after the first step.
    Frames(5, 0.25f);
    EXPECT_THAT(values, ElementsAre(2.5f, 5, 7.5f, 10));
    EXPECT_THAT(handedBack, ElementsAre(42, 42, 42, 42));
}

// Destroying at the end of the frame lets the rest of the sequence run in the same step.
TEST_F(PropertyTest, RemoveSelfDestroysTheNodeAtOnceOrAtTheEndOfTheFrame) {
    SceneNode& later = SceneNode::Create("later", nullptr);
    SceneNode& now = SceneNode::Create("now", nullptr);
    std::vector<std::string> calls;
    RunAction(later, Sequence::Create(RemoveSelf::Create(false), CallFunc::Create([&] { calls.push_back("later"); })));
    // A separate action on the same node, started after the removing one. It must not run, even
    // though the node itself lives until the frame ends.
    RunAction(later, CallFunc::Create([&] { calls.push_back("stopped in the same step"); }));
    RunAction(now, Sequence::Create(RemoveSelf::Create(true), CallFunc::Create([&] { calls.push_back("now"); })));
    // Taken before the frame, because the plain references dangle once the nodes are gone, while a
    // `Ref` turns false.
    const Ref<SceneNode> laterRef = later;
    const Ref<SceneNode> nowRef = now;
    Frame(0.1f);
    EXPECT_THAT(calls, ElementsAre("later"));
    EXPECT_FALSE(laterRef);
    EXPECT_FALSE(nowRef);
    Frames(20, 0.1f);
    EXPECT_THAT(calls, ElementsAre("later"));
    EXPECT_EQ(Manager().RunningCount(), 0u);
}

TEST_F(PropertyTest, ActiveAndTheToggleSetTheNodesOwnFlag) {
    SceneNode& parent = SceneNode::Create("parent", nullptr);
    SceneNode& child = SceneNode::Create("child", &parent);
    parent.SetActive(false);
    // The child's own flag is on although its hidden parent keeps it from showing. A toggle that
    // went by what shows would switch it on instead of off.
    RunAction(child, ActiveToggle::Create());
    Frame(0.1f);
    EXPECT_FALSE(child.ActiveSelf());

    // Runs on a node that is inactive at the start, so it also shows that hiding a node does not
    // hold up its actions. The wait ends exactly with the second frame of 0.1 s.
    RunAction(parent, Sequence::Create(Active::Create(true), DelayTime::Create(0.2f), Active::Create(false)));
    Frame(0.1f);
    EXPECT_TRUE(parent.ActiveSelf());
    Frame(0.1f);
    EXPECT_FALSE(parent.ActiveSelf());
}

TEST_F(PropertyTest, VisibleSwitchesTheRenderer) {
    auto& sprite = node.Add<SpriteRenderer>();
    RunAction(node, Visible::Create(false));
    Frame(0.1f);
    EXPECT_FALSE(sprite.Enabled());
    RunAction(node, VisibleToggle::Create());
    Frame(0.1f);
    EXPECT_TRUE(sprite.Enabled());
    EXPECT_TRUE(node.ActiveSelf());

    // Without a renderer there is nothing to switch, and the toggle has to finish all the same.
    SceneNode& bare = SceneNode::Create("bare", nullptr);
    auto toggle = RunAction(bare, VisibleToggle::Create());
    Frame(0.1f);
    EXPECT_TRUE(toggle->Done);
}

}  // namespace
}  // namespace Actions
