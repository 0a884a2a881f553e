#pragma once

#include <utility>
#include <vector>

#include "actions/action.h"
#include "engine/scene/singleton.h"

namespace Actions {

/// Steps every running action once a frame, those of hidden nodes too. It lives on a node of the first scene and
/// survives every scene change; the rest of the game reaches it through `SceneNodeExt`.
class ActionManager : public Singleton<ActionManager> {
public:
    /// The frame loop's call, once a frame with the frame's game time. Without a live manager it does nothing. A
    /// callback that throws ends this frame's walk where it is and is reported as a fault.
    static void Step(float seconds);

    /// Binds the action at once, or at the end of the walk when it is asked for from inside it. A finished action is
    /// handed back as it is.
    ActionPtr StartAction(const Ref<SceneNode>& target, ActionPtr action);
    /// Only marks the actions; they leave the list at the end of the next step.
    void StopAllActions(const Ref<SceneNode>& target);
    void StopAllActionsByTagId(const Ref<SceneNode>& target, int tagId);

    /// The top-level actions in the list, finished ones included until the step that drops them.
    std::size_t RunningCount() const { return _actions.size(); }

private:
    void StepActions(float seconds);

    std::vector<ActionPtr> _actions;  // In the order they were started.
    std::vector<std::pair<Ref<SceneNode>, ActionPtr>> _actionsNextAdd;
    bool _inStep = false;  // Starts wait while the list is walked, so that the walk never sees it change.
};

}  // namespace Actions
