/*
 * Moves, turns and scales a node by a progress that is handed in at every update. The By-actions
 * read the current value, let `Stacking` shift their start by outside changes, write the sum and
 * note what the node then holds. The To-actions keep the value read at the start and blend from
 * it, so they overwrite outside changes. `StartWithTarget` must come before `Update`, which uses
 * the stored node without a check; a null target is stored but not read.
 */
#include "actions/transform_actions.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_geometric.hpp>

namespace Actions {

PositionAction::PositionAction(float duration, Vec3 vector, float height, int jumps, bool local)
    : ActionInterval(duration), _vector(vector), _height(height), _jumps(jumps), _local(local) {}

Vec3 PositionAction::Read() const {
    return _local ? _target->LocalPosition() : _target->Position();
}

void PositionAction::Write(Vec3 position) const {
    if (_local) {
        _target->SetLocalPosition(position);
    } else {
        _target->SetPosition(position);
    }
}

Vec3 PositionAction::Hop(float progress) const {
    // The fraction is how far the current hop has come, and 4f(1 - f) is a parabola that peaks at
    // 1 in its middle. With 2 jumps and height 10, progress 0.125 gives fraction 0.25 and y 7.5,
    // progress 0.25 gives 0.5 and the full 10, and progress 0.5 gives 0 again.
    const float fraction = std::fmod(static_cast<float>(_jumps) * progress, 1.0f);
    return {0, _height * 4 * fraction * (1 - fraction), 0};
}

std::shared_ptr<JumpBy> JumpBy::Create(float duration, Vec3 delta, float height, int jumps, bool local) {
    return std::make_shared<JumpBy>(duration, delta, height, jumps, local);
}

void JumpBy::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    // Resets both the start and the last written value, so an action that is started again forgets
    // its earlier run.
    if (target) _stacking.Begin(Read());
}

void JumpBy::Update(float progress) {
    // Along one axis with delta 10 and no hops, progress 0.25 writes 2.5 from a start of 0. If a
    // drag then moves the node to 4.5, the start becomes 2 and progress 0.5 writes 7. The hop does
    // not pile up, because it is part of the value read back and so cancels out in the next
    // difference.
    Write(_stacking.Start(Read()) + _vector * progress + Hop(progress));
    _stacking.Wrote(Read());
}

std::shared_ptr<JumpTo> JumpTo::Create(float duration, Vec3 pos, float height, int jumps, bool local) {
    return std::make_shared<JumpTo>(duration, pos, height, jumps, local);
}

void JumpTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (target) _startPos = Read();
}

void JumpTo::Update(float progress) {
    // With a whole number of jumps the hop is zero at progress 1, so the node lands exactly on
    // `_vector`.
    Write(Lerp(_startPos, _vector, progress) + Hop(progress));
}

std::shared_ptr<MoveBy> MoveBy::Create(float duration, Vec3 delta, bool local) {
    // Zero jumps keep the hop's fraction at 0, which leaves the straight path.
    return std::make_shared<MoveBy>(duration, delta, 0.0f, 0, local);
}

std::shared_ptr<MoveTo> MoveTo::Create(float duration, Vec3 pos, bool local) {
    return std::make_shared<MoveTo>(duration, pos, 0.0f, 0, local);
}

std::shared_ptr<RotateBy> RotateBy::Create(float duration, Vec3 delta) {
    auto action = std::make_shared<RotateBy>(duration);
    action->_eulerDelta = delta;
    return action;
}

void RotateBy::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (target) _stacking.Begin(target->LocalEuler());
}

void RotateBy::Update(float progress) {
    _target->SetLocalEuler(_stacking.Start(_target->LocalEuler()) + _eulerDelta * progress);
    // Reading back matters for angles: should the node report a written 370 as 10, then 10 is what
    // the next update compares with, and the 360 between them is not taken for an outside change.
    _stacking.Wrote(_target->LocalEuler());
}

std::shared_ptr<RotateTo> RotateTo::Create(float duration, Vec3 euler) {
    // As a quaternion, 360 degrees is the same rotation as 0, so a full turn asked for here does
    // not spin the node; `RotateBy` works on the angles themselves.
    return Create(duration, FromEuler(euler));
}

std::shared_ptr<RotateTo> RotateTo::Create(float duration, Quaternion quaternion) {
    auto action = std::make_shared<RotateTo>(duration);
    action->_targetQuaternion = quaternion;
    return action;
}

void RotateTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (target) _startQuaternion = target->LocalRotation();
}

void RotateTo::Update(float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // q and -q are the same rotation; blending toward the one nearer the start takes the shorter arc.
    const Quaternion nearer =
        glm::dot(_startQuaternion, _targetQuaternion) < 0 ? -_targetQuaternion : _targetQuaternion;
    // The weighted sum of two unit quaternions is shorter than 1 in between: halfway between
    // rotations 90 degrees apart it is about 0.92 long, hence the normalizing. At the end the
    // target is written as given, without rounding and with its own sign.
    _target->SetLocalRotation(t == 1 ? _targetQuaternion : glm::normalize(_startQuaternion * (1 - t) + nearer * t));
}

std::shared_ptr<ScaleBy> ScaleBy::Create(float duration, Vec3 delta) {
    auto action = std::make_shared<ScaleBy>(duration);
    action->_scaleDelta = delta;
    return action;
}

void ScaleBy::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (target) _stacking.Begin(target->LocalScale());
}

void ScaleBy::Update(float progress) {
    // A scale of 2 with a delta of 0.5 ends at 2.5, not at 3.
    _target->SetLocalScale(_stacking.Start(_target->LocalScale()) + _scaleDelta * progress);
    _stacking.Wrote(_target->LocalScale());
}

std::shared_ptr<ScaleTo> ScaleTo::Create(float duration, Vec3 scale) {
    auto action = std::make_shared<ScaleTo>(duration);
    action->_targetScale = scale;
    return action;
}

void ScaleTo::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    if (target) _startScale = target->LocalScale();
}

void ScaleTo::Update(float progress) {
    // The progress is not clamped, so an easing that reaches 1.1 takes a scale going from 1 to 2
    // to 2.1 for a moment.
    _target->SetLocalScale(Lerp(_startScale, _targetScale, progress));
}

}  // namespace Actions
