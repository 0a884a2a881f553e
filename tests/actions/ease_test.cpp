/*
 * Runs eases on a real node through the manager and checks what reaches the node. An ease wraps an
 * inner action and is passed to `RunAction` in its place: it keeps the time, bends the progress by
 * its curve and lets the inner action apply the effect. Because of that split, the inner action's
 * own clock and `Done` say nothing about how far the ease has come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/action_fixture.h"
#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/transform_actions.h"
#include "actions/value_actions.h"
#include "engine/widgets/image.h"

namespace Actions {
namespace {

using SceneNodeExt::RunAction;

constexpr float STEP = 0.05f;

class EaseTest : public ActionFixture {
protected:
    /// The greatest x the node reaches on its way.
    float RunWatchingX(int frames) {
        float greatest = node.LocalPosition().x;
        for (int i = 0; i < frames; ++i) {
            Frame(STEP);
            greatest = std::max(greatest, node.LocalPosition().x);
        }
        return greatest;
    }
};

TEST_F(EaseTest, ExpoEasesEndWhereTheirCurvesDo) {
    node.SetLocalPosition(Vec3(0));
    RunAction(node, EaseExpoIn::Create(MoveTo::Create(0.7f, Vec3(1000, 0, 0), true)));
    RunWatchingX(20);
    // The 0.7 s take about 14 frames of 0.05 s, so 20 are enough. The curve ends at 0.999, and
    // 1000 * 0.999 = 999.
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 999);

    RunAction(node, EaseExpoOut::Create(MoveTo::Create(0.7f, Vec3(0.3f, 0, 0), true)));
    RunWatchingX(20);
    ExpectPositionNear(node.LocalPosition(), Vec3(0.3f, 0, 0));
}

// A dialog slides past its place by about five per cent of the way and settles back on it.
TEST_F(EaseTest, BackOutOvershootsAndComesBack) {
    node.SetLocalPosition(Vec3(0, -1000, 0));
    RunAction(node, EaseBackOut::Create(MoveTo::Create(0.4f, Vec3(1000, -1000, 0), true), 1.2f));
    // Frames sample the 0.4 s in eighths. At 0.625 the curve stands near 1.0527, close to its
    // peak, so x gets to about 1052.7.
    const float greatest = RunWatchingX(10);
    EXPECT_GT(greatest, 1040);
    EXPECT_LT(greatest, 1054);
    EXPECT_EQ(node.LocalPosition(), Vec3(1000, -1000, 0));
}

// A tint may not pass its colour, whatever the ease.
TEST_F(EaseTest, TintToDoesNotOvershoot) {
    auto& image = node.Add<Image>();
    image.SetColor({0, 0, 0, 1});
    // From black to white a channel would equal the curve's value, which at 0.625 of the time is
    // about 1.053.
    RunAction(node, EaseBackOut::Create(TintTo::Create(0.4f, {1, 1, 1, 1}), 1.2f));
    float reddest = 0;
    for (int i = 0; i < 10; ++i) {
        Frame(STEP);
        reddest = std::max(reddest, image.GetColor().r);
    }
    EXPECT_EQ(reddest, 1);
}

TEST_F(EaseTest, AnEaseKeepsTheDurationItWasMadeWith) {
    auto move = MoveTo::Create(0.2f, Vec3(10, 0, 0), true);
    auto ease = EaseCubicInOut::Create(move);
    // Were the ease to follow this later value, the single 0.2 s frame below would cover only 0.2
    // / 5 = 0.04 of the way.
    move->Duration = 5;
    EXPECT_FLOAT_EQ(ease->Duration, 0.2f);
    RunAction(node, ease);
    Frame(0.2f);
    EXPECT_TRUE(ease->Done);
    EXPECT_EQ(node.LocalPosition(), Vec3(10, 0, 0));
    EXPECT_FALSE(move->Done) << "the ease runs the clock, the inner action only its effect";
}

TEST_F(EaseTest, ElasticInOutMendsAPeriodOfZeroOnItsFirstCallOffTheEnds) {
    auto ease = EaseElasticInOut::Create(DelayTime::Create(1), 0);
    // An end is answered without needing the period, which therefore stays 0 until the call at 0.3
    // stores the default.
    EXPECT_EQ(ease->ease(0), 0);
    EXPECT_EQ(ease->Period(), 0);
    EXPECT_EQ(ease->ease(0.3f), Curves::ElasticInOut(0.3f, 0.45000002f));
    EXPECT_EQ(ease->Period(), 0.45000002f);
    EXPECT_EQ(EaseBackInOut::Create(DelayTime::Create(1), 1.2f)->OverShoot(), 1.2f);
}

// Only the first child of a composite is started, and the ease lasts the composite's fixed default duration.
TEST_F(EaseTest, AnEaseAroundACompositeRunsNoneOfItsChildren) {
    bool called = false;
    auto ease =
        EaseSinIn::Create(Sequence::Create(DelayTime::Create(0), CallFunc::Create([&called] { called = true; })));
    RunAction(node, ease);
    // One frame of 0.05 s outlasts the 0.01 s that a composite counts for.
    Frame(STEP);
    EXPECT_TRUE(ease->Done);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Actions
