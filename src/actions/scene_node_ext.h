#pragma once

#include <functional>

#include "actions/action.h"

/// How the rest of the game runs and stops actions on a node. The manager must exist before the first `RunAction`.
namespace Actions::SceneNodeExt {

/// Returns `action`, so that the caller can tag it. Its first step comes with a later step of the manager, never
/// inside this call.
ActionPtr RunAction(const Ref<SceneNode>& node, ActionPtr action);
/// Stops the node's running actions; those started from inside the current step are not touched.
void StopAllActions(const Ref<SceneNode>& node);
void StopAllActionsByTagId(const Ref<SceneNode>& node, int tagId);

/// The game's timer: calls `callback` after `seconds`, unless the node is gone by then.
ActionPtr RunAfter(const Ref<SceneNode>& node, float seconds, std::function<void()> callback);

/// Runs `action` under that tag, in place of the node's other actions with it.
ActionPtr ReplaceAction(const Ref<SceneNode>& node, int tagId, ActionPtr action);

}  // namespace Actions::SceneNodeExt
