#pragma once

#include <memory>

#include "engine/scene/scene_node.h"

/// Small objects that change a node over time or act on it once. They are the game's tweens and its timers.
namespace Actions {

class ActionBase {
public:
    virtual ~ActionBase() = default;

    virtual void StartWithTarget(const Ref<SceneNode>& target) { _target = target; }
    /// Returns the time left over: negative while the action still runs.
    virtual float Step(float dt) = 0;
    virtual void reset() { Done = false; }

    const Ref<SceneNode>& GetTarget() const { return _target; }

    float Duration = 0;
    bool Done = false;
    int TagId = 0;

protected:
    Ref<SceneNode> _target;
};

using ActionPtr = std::shared_ptr<ActionBase>;

/// Acts once and takes no time.
class ActionInstant : public ActionBase {
public:
    float Step(float dt) final;

protected:
    /// Only for a node that is alive.
    virtual void Act() {}
};

/// Runs for `Duration` seconds.
class ActionInterval : public ActionBase {
public:
    static constexpr float DEFAULT_DURATION = 0.01f;

    explicit ActionInterval(float duration = DEFAULT_DURATION) { Duration = duration; }

    float Step(float dt) override;
    void reset() override;

    /// Applies the effect; an ease may hand on a progress outside 0 to 1.
    virtual void Update(float progress) = 0;

    float Elapsed = 0;

protected:
    /// Ends an action whose node is gone, and says whether there is anything left to step.
    bool CanStep();
};

using IntervalPtr = std::shared_ptr<ActionInterval>;

}  // namespace Actions
