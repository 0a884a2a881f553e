/*
 * Passes a node's actions on to the one `ActionManager` and builds the timer and the tagged
 * replacement from the same calls. Starting needs the manager, while stopping without one does
 * nothing.
 */
#include "actions/scene_node_ext.h"

#include "actions/action_manager.h"
#include "actions/composites.h"
#include "actions/instants.h"

namespace Actions::SceneNodeExt {

ActionPtr RunAction(const Ref<SceneNode>& node, ActionPtr action) {
    return ActionManager::Instance->StartAction(node, std::move(action));
}

// Nodes also stop their actions while the game shuts down, when the manager may be gone already.
void StopAllActions(const Ref<SceneNode>& node) {
    if (ActionManager::Instance) ActionManager::Instance->StopAllActions(node);
}

void StopAllActionsByTagId(const Ref<SceneNode>& node, int tagId) {
    if (ActionManager::Instance) ActionManager::Instance->StopAllActionsByTagId(node, tagId);
}

ActionPtr RunAfter(const Ref<SceneNode>& node, float seconds, std::function<void()> callback) {
    // The callback is the second step of a sequence, so stopping the node's actions during the
    // delay also cancels the call.
    return RunAction(node, Sequence::Create(DelayTime::Create(seconds), CallFunc::Create(std::move(callback))));
}

ActionPtr ReplaceAction(const Ref<SceneNode>& node, int tagId, ActionPtr action) {
    // Stopping comes first because the new action is about to carry the same tag.
    StopAllActionsByTagId(node, tagId);
    // The tag is set before the move below, which leaves `action` empty.
    action->TagId = tagId;
    return RunAction(node, std::move(action));
}

}  // namespace Actions::SceneNodeExt
