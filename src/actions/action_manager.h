#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "actions/action.h"
#include "engine/scene/singleton.h"

namespace Actions {

/// Steps every running action once a frame, also those of hidden nodes.
class ActionManager : public Singleton<ActionManager> {
public:
    ActionPtr StartAction(const Ref<SceneNode>& target, ActionPtr action);
    void StopAllActions(const Ref<SceneNode>& target);
    void StopAllActionsByTagId(const Ref<SceneNode>& target, int tagId);

private:
    void Update(float seconds) override;

    std::vector<ActionPtr> _actions;
    std::vector<std::pair<Ref<SceneNode>, ActionPtr>> _actionsNextAdd;
    bool _inStep = false;
};

/// How the rest of the game reaches the manager.
namespace SceneNodeExt {

ActionPtr RunAction(const Ref<SceneNode>& node, ActionPtr action);
void StopAllActions(const Ref<SceneNode>& node);
void StopAllActionsByTagId(const Ref<SceneNode>& node, int tagId);

/// The game's timer: calls `callback` after `seconds`, unless the node is gone by then.
ActionPtr RunAfter(const Ref<SceneNode>& node, float seconds, std::function<void()> callback);

/// Runs `action` under that tag, in place of the node's other actions with it.
ActionPtr ReplaceAction(const Ref<SceneNode>& node, int tagId, ActionPtr action);

}  // namespace SceneNodeExt

using namespace SceneNodeExt;

}  // namespace Actions
