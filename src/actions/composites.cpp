#include "actions/composites.h"

#include <algorithm>

namespace Actions {

std::shared_ptr<DelayTime> DelayTime::Create(float duration) {
    return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<Sequence> Sequence::Create(std::vector<ActionPtr> actions) {
    auto sequence = std::make_shared<Sequence>();
    sequence->_actions = std::move(actions);
    return sequence;
}

void Sequence::StartWithTarget(const Ref<SceneNode>& target) {
    if (!target) return;
    _target = target;
    if (!_actions.empty()) _actions.front()->StartWithTarget(target);
}

float Sequence::Step(float dt) {
    if (!CanStep()) return dt;
    while (dt >= 0 && _curActionIdx < _actions.size()) {
        dt = _actions[_curActionIdx]->Step(dt);
        if (!_actions[_curActionIdx]->Done) return dt;
        if (++_curActionIdx < _actions.size()) {
            _actions[_curActionIdx]->StartWithTarget(_target);
        } else {
            Done = true;
        }
    }
    return dt;
}

void Sequence::reset() {
    ActionInterval::reset();
    _curActionIdx = 0;
    for (const auto& action : _actions) action->reset();
}

std::shared_ptr<Repeat> Repeat::Create(ActionPtr action, int repeat) {
    auto repeated = std::make_shared<Repeat>();
    repeated->_action = std::move(action);
    repeated->_repeat = repeat;
    return repeated;
}

void Repeat::StartWithTarget(const Ref<SceneNode>& target) {
    if (!target) return;
    _target = target;
    _action->StartWithTarget(target);
}

float Repeat::Step(float dt) {
    if (_repeat == 0) Done = true;
    if (!CanStep()) return dt;
    dt = _action->Step(dt);
    if (!_action->Done) return dt;
    if (_repeat > 0) --_repeat;
    if (_repeat == 0) {
        Done = true;
    } else {
        _action->reset();
        _action->StartWithTarget(_target);
    }
    return dt;
}

void Repeat::reset() {
    ActionInterval::reset();
    _action->reset();
}

std::shared_ptr<Parallel> Parallel::Create(std::vector<ActionPtr> actions) {
    auto parallel = std::make_shared<Parallel>();
    for (const auto& action : actions) parallel->Duration = std::max(parallel->Duration, action->Duration);
    parallel->_actions = std::move(actions);
    return parallel;
}

void Parallel::StartWithTarget(const Ref<SceneNode>& target) {
    if (!target) return;
    _target = target;
    for (const auto& action : _actions) action->StartWithTarget(target);
}

float Parallel::Step(float dt) {
    if (!CanStep()) return dt;
    Elapsed += dt;
    if (Duration <= Elapsed) Done = true;
    for (const auto& action : _actions) action->Step(dt);
    return Elapsed - Duration;
}

void Parallel::reset() {
    ActionInterval::reset();
    for (const auto& action : _actions) action->reset();
}

}  // namespace Actions
