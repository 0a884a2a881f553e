#pragma once

#include "actions/action_manager.h"
#include "actions/scene_node_ext.h"
#include "support/stage_fixture.h"

namespace Actions {

/// A node keeps its position as a difference from its anchor, which can cost the last bits of a value; scales,
/// angles, colours and numbers are kept as they are set, and are checked exactly.
inline void ExpectPositionNear(Vec3 actual, Vec3 expected) {
    constexpr float KEPT = 1e-5f;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], KEPT) << "axis " << i;
}

/// A stage with the action manager and one node to run actions on, and a clock that the test steps frame by frame.
class ActionFixture : public StageTest {
protected:
    ActionFixture() { SceneNode::Create("actions", nullptr).Add<ActionManager>(); }

    /// The manager's step, then the rest of the engine's frame, at whose end destroyed nodes go.
    void Frame(float seconds) {
        ActionManager::Step(seconds);
        engine.Frame(seconds, {}, {});
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    ActionManager& Manager() { return *ActionManager::Instance; }

    /// Below a node without a size, so that its local position is kept as it is set, without the screen's centre
    /// added and taken away again.
    SceneNode& node = SceneNode::Create("node", &SceneNode::Create("scene", nullptr));
};

}  // namespace Actions
