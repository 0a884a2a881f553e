/*
 * Turns changes of a component's enabled flag and its node's activity into callbacks. SyncWithNode
 * works out whether the component should run, compares that with `running` and acts on a
 * difference, so repeated calls do nothing. Retire winds a component down in the order OnDisable,
 * OnDestroy, MarkDead.
 */
#include "engine/scene/component.h"

#include "engine/faults.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/scene_node.h"
#include "engine/scene/stage.h"

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    SyncWithNode();
}

void Component::StartRoutine(Routine routine) {
    if (!running) return;  // A routine of a hidden node would end at once.
    RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    ++routineEpoch;
}

void Component::SyncWithNode() {
    if (!IsAlive()) return;
    if (!awake && node->ActiveInHierarchy()) {
        awake = true;
        Faults::Guard([this] { Awake(); });
        // Awake may itself have destroyed this component.
        if (!IsAlive()) return;
    }
    const bool shouldRun = awake && enabled && node->ActiveInHierarchy();
    if (shouldRun == running) return;
    // Set before the callbacks, so that a nested sync from OnEnable or OnDisable compares with the
    // new state.
    running = shouldRun;
    Stage::NoteChange();
    if (running) {
        Faults::Guard([this] { OnEnable(); });
        if (IsAlive() && !started && !scheduled) {
            scheduled = true;
            Stage::Current().ScheduleStart(*this);
        }
    } else {
        StopAllRoutines();
        Faults::Guard([this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (!IsAlive()) return;
    if (running) {
        running = false;
        Stage::NoteChange();
        StopAllRoutines();
        Faults::Guard([this] { OnDisable(); });
    }
    if (awake) Faults::Guard([this] { OnDestroy(); });
    MarkDead();
}
