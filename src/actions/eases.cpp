/*
 * Passes the clock's progress through a curve and on to the wrapped action, which is bound to the
 * same node.
 */
#include "actions/eases.h"

namespace Actions {

// The base is built first, so the duration is read before `inner` is moved away; `inner` must not
// be null.
ActionEase::ActionEase(IntervalPtr inner) : ActionInterval(inner->Duration), _inner(std::move(inner)) {}

void ActionEase::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    _inner->StartWithTarget(target);
}

void ActionEase::Update(float progress) {
    _inner->Update(ease(progress));
}

float EaseElasticInOut::ease(float progress) {
    if (progress != 0 && progress != 1 && _period == 0) _period = Curves::ELASTIC_IN_OUT_PERIOD;
    return Curves::ElasticInOut(progress, _period);
}

}  // namespace Actions
