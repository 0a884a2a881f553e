/*
 * Steps instants and intervals and returns the time left over, which a sequence passes on to its
 * next child.
 */
#include "actions/action.h"

#include <algorithm>

namespace Actions {

float ActionInstant::Step(float dt) {
    if (Done) return dt;
    // Set before `Act`, so that an action whose callback throws does not run again at the next
    // step.
    Done = true;
    if (_target) Act();
    return dt;
}

bool ActionInterval::CanStep() {
    if (!Done && !_target) Done = true;
    return !Done;
}

float ActionInterval::Step(float dt) {
    if (!CanStep()) return dt;
    if (Duration == 0) {
        Done = true;
        Update(1);
        return dt;
    }
    Elapsed += dt;
    Update(std::clamp(Elapsed / Duration, 0.0f, 1.0f));
    if (Duration <= Elapsed) Done = true;
    // With a duration of 0.5 and 0.625 elapsed, 0.125 is left over.
    return Elapsed - Duration;
}

void ActionInterval::reset() {
    ActionBase::reset();
    Elapsed = 0;
}

}  // namespace Actions
