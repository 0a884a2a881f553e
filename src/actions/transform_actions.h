#pragma once

#include "actions/action.h"
#include "actions/stacking.h"

// Moves, hops, turns and scales. The By-actions add up with each other and with outside changes (see `Stacking`);
// the To-actions write absolute values. `local` chooses the parent's frame over the world's.
namespace Actions {

/// What the four actions on a position share: which position they read and write, and the hops. A move is a jump
/// without hops.
class PositionAction : public ActionInterval {
public:
    PositionAction(float duration, Vec3 vector, float height, int jumps, bool local);

protected:
    Vec3 Read() const;
    void Write(Vec3 position) const;
    /// On y only; back at zero at the end of every hop, so the action ends on its straight path.
    Vec3 Hop(float progress) const;

    Vec3 _vector;  // The delta or the target.

private:
    float _height;
    int _jumps;
    bool _local;
};

class JumpBy : public PositionAction {
public:
    using PositionAction::PositionAction;
    static std::shared_ptr<JumpBy> Create(float duration, Vec3 delta, float height, int jumps, bool local);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Stacking<Vec3> _stacking;
};

class JumpTo : public PositionAction {
public:
    using PositionAction::PositionAction;
    static std::shared_ptr<JumpTo> Create(float duration, Vec3 pos, float height, int jumps, bool local);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Vec3 _startPos{0};
};

class MoveBy : public JumpBy {
public:
    using JumpBy::JumpBy;
    static std::shared_ptr<MoveBy> Create(float duration, Vec3 delta, bool local);
};

class MoveTo : public JumpTo {
public:
    using JumpTo::JumpTo;
    static std::shared_ptr<MoveTo> Create(float duration, Vec3 pos, bool local);
};

/// Adds degrees about x, y and z to the local Euler angles.
class RotateBy : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<RotateBy> Create(float duration, Vec3 delta);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Vec3 _eulerDelta{0};
    Stacking<Vec3> _stacking;
};

/// Turns along the shorter arc, never more than half a turn, and never overshoots.
class RotateTo : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    /// Degrees about x, y and z.
    static std::shared_ptr<RotateTo> Create(float duration, Vec3 euler);
    static std::shared_ptr<RotateTo> Create(float duration, Quaternion quaternion);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Quaternion _startQuaternion{1, 0, 0, 0};
    Quaternion _targetQuaternion{1, 0, 0, 0};
};

/// Adds to the local scale; it does not multiply.
class ScaleBy : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<ScaleBy> Create(float duration, Vec3 delta);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Vec3 _scaleDelta{0};
    Stacking<Vec3> _stacking;
};

class ScaleTo : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::shared_ptr<ScaleTo> Create(float duration, Vec3 scale);

    void StartWithTarget(const Ref<SceneNode>& target) override;
    void Update(float progress) override;

private:
    Vec3 _targetScale{1};
    Vec3 _startScale{1};
};

}  // namespace Actions
