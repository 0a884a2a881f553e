#include "actions/action_manager.h"

#include "engine/faults.h"

namespace Actions {

// A callback that throws is a fault like any other: it is logged, and the frame goes on.
void ActionManager::Step(float seconds) {
    if (Instance) Faults::Guard([seconds] { Instance->StepActions(seconds); });
}

ActionPtr ActionManager::StartAction(const Ref<SceneNode>& target, ActionPtr action) {
    if (!action || action->Done) return action;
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

// A callback that throws leaves the walk where it is: the rest waits for the next frame's step, and `_inStep` stays set
// until then, so that starts asked for in between still wait for a walk's end.
void ActionManager::StepActions(float seconds) {
    _inStep = true;
    for (const auto& action : _actions) action->Step(seconds);
    _inStep = false;

    // Taken out first, so that a start that throws cannot leave an action queued for a second start.
    auto pending = std::exchange(_actionsNextAdd, {});
    for (auto& [target, action] : pending) StartAction(target, std::move(action));
    std::erase_if(_actions, [](const ActionPtr& action) { return action->Done || !action->GetTarget(); });
}

}  // namespace Actions
