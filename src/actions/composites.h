#pragma once

#include <vector>

#include "actions/action.h"

namespace Actions {

class DelayTime : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<DelayTime> Create(float duration);

    void Update(float) override {}
};

/// Runs its children one after the other; each gets the time that the one before left over.
class Sequence : public ActionInterval {
public:
    static std::shared_ptr<Sequence> Create(std::vector<ActionPtr> actions = {});

    void AddAction(ActionPtr action) { _actions.push_back(std::move(action)); }

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    std::vector<ActionPtr> _actions;
    std::size_t _curActionIdx = 0;
};

/// Runs its child again and again, each pass from the next frame on.
class Repeat : public ActionInterval {
public:
    static constexpr int FOREVER = -1;

    static std::shared_ptr<Repeat> Create(ActionPtr action, int repeat);

    /// The passes still to run.
    int times() const { return _repeat; }

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    ActionPtr _action;
    int _repeat = 0;
};

/// Runs its children side by side for the longest of their durations. A composite child counts as 0.01 s.
class Parallel : public ActionInterval {
public:
    static std::shared_ptr<Parallel> Create(std::vector<ActionPtr> actions);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    std::vector<ActionPtr> _actions;
};

}  // namespace Actions
