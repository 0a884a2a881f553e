#include "actions/action_manager.h"

#include "actions/composites.h"
#include "actions/instants.h"

namespace Actions {

ActionPtr ActionManager::StartAction(const Ref<SceneNode>& target, ActionPtr action) {
    if (action->Done) return action;
    if (_inStep) {
        _actionsNextAdd.emplace_back(target, action);
    } else {
        _actions.push_back(action);
        action->StartWithTarget(target);
    }
    return action;
}

void ActionManager::StopAllActions(const Ref<SceneNode>& target) {
    for (const auto& action : _actions) {
        if (action->GetTarget() == target) action->Done = true;
    }
}

void ActionManager::StopAllActionsByTagId(const Ref<SceneNode>& target, int tagId) {
    for (const auto& action : _actions) {
        if (action->TagId == tagId && action->GetTarget() == target) action->Done = true;
    }
}

void ActionManager::Update(float seconds) {
    _inStep = true;
    for (const auto& action : _actions) action->Step(seconds);
    _inStep = false;

    for (const auto& [target, action] : _actionsNextAdd) StartAction(target, action);
    _actionsNextAdd.clear();
    std::erase_if(_actions, [](const ActionPtr& action) { return action->Done || !action->GetTarget(); });
}

namespace SceneNodeExt {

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
    return RunAction(node, Sequence::Create({DelayTime::Create(seconds), CallFunc::Create(std::move(callback))}));
}

ActionPtr ReplaceAction(const Ref<SceneNode>& node, int tagId, ActionPtr action) {
    StopAllActionsByTagId(node, tagId);
    action->TagId = tagId;
    return RunAction(node, std::move(action));
}

}  // namespace SceneNodeExt

}  // namespace Actions
