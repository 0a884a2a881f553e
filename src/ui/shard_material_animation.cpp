/*
 * Runs the glow of highlighted cells as one tagged, repeating action on its node. The tag lets
 * EnableBlockHighLight find that action again to stop or replace it.
 */
#include "ui/shard_material_animation.h"

#include "actions/composites.h"
#include "actions/scene_node_ext.h"
#include "actions/value_actions.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/schema.h"

namespace {

constexpr float HALF_SWING_SECONDS = 0.5f;
constexpr float LOW = 1;
constexpr float HIGH = 1.5f;

}  // namespace

void ShardMaterialAnimation::Describe(Schema<ShardMaterialAnimation>& schema) {
    schema.Field("materialBlockHighLight", &ShardMaterialAnimation::materialBlockHighLight);
    schema.Handler("EnableBlockHighLight", &ShardMaterialAnimation::EnableBlockHighLight);
}

void ShardMaterialAnimation::EnableBlockHighLight(bool enabled) {
    using namespace Actions;
    // A repeated call with the same state must not restart the pulse, which would make the glow
    // jump back to its low value.
    if (enabled == blockHightLightEnabled) return;
    blockHightLightEnabled = enabled;
    if (!enabled) {
        SceneNodeExt::StopAllActionsByTagId(&Node(), PULSE_TAG);
        return;
    }
    // The setter captures the material pointer and not this component, so it does not depend on
    // the component's members while the action runs.
    const MaterialPtr material = materialBlockHighLight;
    const std::function<void(float)> set = [material](float value) { material->SetFloat("_HighLight", value); };
    // Half a second up and half a second down make one round; it ends at the value where the next
    // begins, so the glow has no jump.
    ActionPtr pulse = Repeat::Create(Sequence::Create(Numberic::Create(HALF_SWING_SECONDS, LOW, HIGH, set),
                                                      Numberic::Create(HALF_SWING_SECONDS, HIGH, LOW, set)),
                                     -1);
    SceneNodeExt::ReplaceAction(&Node(), PULSE_TAG, pulse);
}
