#include "actions/composites.h"

#include <algorithm>

namespace Actions {

std::shared_ptr<DelayTime> DelayTime::Create(float duration) {
    return std::make_shared<DelayTime>(duration);
}

std::shared_ptr<Sequence> Sequence::Create(std::vector<ActionPtr> actions) {
    auto sequence = std::make_shared<Sequence>();
    for (auto& action : actions) sequence->AddAction(std::move(action));
    return sequence;
}

// A missing child would only fail later, inside some frame's step; it is left out here.
void Sequence::AddAction(ActionPtr action) {
    if (action) _actions.push_back(std::move(action));
}

void Sequence::StartWithTarget(const Ref<SceneNode>& target) {
    if (!target) return;
    _target = target;
    if (!_actions.empty()) _actions.front()->StartWithTarget(target);
}

// The loop does not look at the sequence's own `Done`: a stop from a child's callback takes effect at the next step,
// after the instants that follow it in this one have run.
float Sequence::Step(float dt) {
    if (!CanStep()) return dt;
    while (dt >= 0 && _curActionIdx < _actions.size()) {
        const ActionPtr current = _actions[_curActionIdx];
        dt = current->Step(dt);
        if (!current->Done) return dt;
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
    if (_action) _action->StartWithTarget(target);
}

float Repeat::Step(float dt) {
    if (!Done && (_repeat == 0 || !_action)) Done = true;
    if (!CanStep()) return dt;
    dt = _action->Step(dt);
    if (!_action->Done) return dt;
    if (_repeat > 0) --_repeat;
    if (_repeat == 0) {
        Done = true;
        return dt;
    }
    _action->reset();
    _action->StartWithTarget(_target);
    return dt;
}

void Repeat::reset() {
    ActionInterval::reset();
    if (_action) _action->reset();
}

std::shared_ptr<Parallel> Parallel::Create(std::vector<ActionPtr> actions) {
    auto parallel = std::make_shared<Parallel>();
    std::erase(actions, nullptr);
    for (const auto& action : actions) parallel->Duration = std::max(parallel->Duration, action->Duration);
    parallel->_actions = std::move(actions);
    return parallel;
}

void Parallel::StartWithTarget(const Ref<SceneNode>& target) {
    if (!target) return;
    _target = target;
    for (const auto& action : _actions) action->StartWithTarget(target);
}

// The children are stepped in the last step too, with the same time, so that each ends on its own last value.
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
