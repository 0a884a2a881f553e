/*
 * Threads each value onto one list as it is constructed, for `ResetAll` to walk.
 */
#include "engine/per_run.h"

namespace {

// Set before any constructor runs, so statics in other files can link themselves in whatever their
// order.
constinit PerRunBase* first = nullptr;

}  // namespace

PerRunBase::PerRunBase() : next(first) {
    first = this;
}

void PerRunBase::ResetAll() {
    for (PerRunBase* value = first; value; value = value->next) value->Reset();
}
