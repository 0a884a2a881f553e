#pragma once

#include <concepts>
#include <vector>

#include "actions/action.h"

// Waits, and actions made of other actions. A composite's own `Duration` stays at the default whatever its children:
// only a `Parallel` takes the longest of theirs.
namespace Actions {

/// Only lets its `Duration` pass.
class DelayTime : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<DelayTime> Create(float duration);

    void Update(float) override {}
};

/// Runs its children one after the other. Each starts only when its turn comes, so it starts from what the ones before
/// it left, and it gets the time that the one before left over. Without children it never finishes.
class Sequence : public ActionInterval {
public:
    static std::shared_ptr<Sequence> Create(std::vector<ActionPtr> actions = {});
    template <class... Children>
    requires(sizeof...(Children) > 0 && (std::convertible_to<Children, ActionPtr> &&
                                         ...)) static std::shared_ptr<Sequence> Create(Children... children) {
        return Create(std::vector<ActionPtr>{std::move(children)...});
    }

    /// Before the sequence runs.
    void AddAction(ActionPtr action);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    std::vector<ActionPtr> _actions;
    std::size_t _curActionIdx = 0;
};

/// Runs its child pass after pass. A new pass begins with the next frame's time: the leftover of a pass is dropped.
class Repeat : public ActionInterval {
public:
    static constexpr int FOREVER = -1;

    /// `repeat` passes; a negative count repeats without end.
    static std::shared_ptr<Repeat> Create(ActionPtr action, int repeat);

    /// The passes still to run. A reset does not restore it.
    int times() const { return _repeat; }

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    ActionPtr _action;
    int _repeat = 0;
};

/// Steps its children side by side until its own clock reaches the longest of their durations.
class Parallel : public ActionInterval {
public:
    static std::shared_ptr<Parallel> Create(std::vector<ActionPtr> actions);
    template <class... Children>
    requires(sizeof...(Children) > 0 && (std::convertible_to<Children, ActionPtr> &&
                                         ...)) static std::shared_ptr<Parallel> Create(Children... children) {
        return Create(std::vector<ActionPtr>{std::move(children)...});
    }

    void StartWithTarget(const Ref<SceneNode>& target) override;
    float Step(float dt) override;
    void reset() override;
    void Update(float) override {}

private:
    std::vector<ActionPtr> _actions;
};

}  // namespace Actions
