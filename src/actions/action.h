#pragma once

#include <memory>

#include "engine/scene/scene_node.h"

/// Small objects that change a node over time or act on it once. They are the game's tweens and its timers: a delay
/// is a sequence of a wait and a callback on a node, and it dies with that node.
namespace Actions {

/// What every action has. An action holds its node weakly: a destroyed node reads as no node, and then nothing happens.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Binds the node and captures the values the action starts from.
    virtual void StartWithTarget(const Ref<SceneNode>& target) { _target = target; }
    /// Returns the time left over: negative while the action still runs, zero or more once it has finished.
    virtual float Step(float dt) = 0;
    /// Makes a finished action runnable again; whoever resets it starts it.
    virtual void reset() { Done = false; }

    const Ref<SceneNode>& GetTarget() const { return _target; }

    float Duration = 0;  // Seconds.
    bool Done = false;   // Finished, or stopped.
    int TagId = 0;       // Read only when a stop by tag is asked for.

protected:
    Ref<SceneNode> _target;
};

using ActionPtr = std::shared_ptr<ActionBase>;

/// Acts once and takes no time: the whole of the frame's time passes on to what follows.
class ActionInstant : public ActionBase {
public:
    float Step(float dt) final;

protected:
    /// Called at most once, and only while the node is alive.
    virtual void Act() {}
};

/// Runs for `Duration` seconds and applies its effect at each step's progress.
class ActionInterval : public ActionBase {
public:
    /// Seconds; the factories of most intervals replace it.
    static constexpr float DEFAULT_DURATION = 0.01f;

    explicit ActionInterval(float duration = DEFAULT_DURATION) { Duration = duration; }

    float Step(float dt) override;
    void reset() override;

    /// Applies the effect at a progress that runs from 0 to 1; an ease may hand on values outside that range.
    virtual void Update(float progress) = 0;

    float Elapsed = 0;  // Seconds.

protected:
    /// Ends an action whose node is gone, and says whether it still has anything to do.
    bool CanStep();
};

using IntervalPtr = std::shared_ptr<ActionInterval>;

}  // namespace Actions
