/*
 * Keeps suspended routines in one list per run and resumes them at the phase they wait for. Start
 * runs a routine at once and lists it unless it has ended; Resume then takes it on, and either
 * drops it or records its next wait. BeginFrame advances the number that keeps an AfterUpdate wait
 * from ending in the frame it began in.
 */
#include "engine/routines/routine_runner.h"

#include <list>
#include <stdexcept>

#include "engine/faults.h"
#include "engine/per_run.h"
#include "engine/scene/component.h"

namespace {

struct Waiting {
    Ref<Component> owner;
    // The owner's epoch at the start; StopAllRoutines raises the owner's, and the next Resume
    // drops the entry.
    unsigned epoch;
    Routine routine;
    float secondsLeft;
    int frame;  // A wait that began in a frame ends in a later one, except a wait for that frame's end.
};

PerRun<std::list<Waiting>> waiting;
PerRun<int> frame;

}  // namespace

bool RoutineRunner::RunOn(Routine& routine, bool first) {
    auto& promise = routine.handle.promise();
    // Cleared first, so that what is read after the run is not left over from the wait just ended.
    promise.wait = {};
    const std::coroutine_handle<> next =
        first || !promise.innermost ? std::coroutine_handle<>(routine.handle) : promise.innermost;
    next.resume();
    if (!routine.handle.done()) return false;
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            Faults::Report(error);
        } catch (...) {
            Faults::Report(std::runtime_error("a routine threw something that is no exception"));
        }
    }
    return true;
}

void RoutineRunner::Start(Component& owner, Routine routine) {
    if (RunOn(routine, true)) return;
    const float seconds = routine.handle.promise().wait.seconds;
    waiting->push_back({&owner, owner.routineEpoch, std::move(routine), seconds, *frame});
}

void RoutineRunner::Resume(RoutineWait::Phase phase, float seconds) {
    auto& list = *waiting;
    // Routines started during this pass go to the end of the list and are not resumed in it.
    const std::size_t count = list.size();
    auto entry = list.begin();
    for (std::size_t i = 0; i < count; ++i) {
        // Step on before erasing: a list erase invalidates just the erased iterator.
        auto current = entry++;
        Component* owner = current->owner.Get();
        if (!owner || owner->routineEpoch != current->epoch || !owner->IsRunning()) {
            list.erase(current);
            continue;
        }
        auto& promise = current->routine.handle.promise();
        if (promise.wait.phase != phase) continue;
        if (phase == RoutineWait::Phase::AfterUpdate) {
            if (current->frame == *frame) continue;
            // A wait of 0.05 s with frames of 0.02 s leaves 0.03, then 0.01, and ends in the third
            // frame after it began.
            current->secondsLeft -= seconds;
            if (current->secondsLeft > 0) continue;
        }
        if (RunOn(current->routine, false)) {
            list.erase(current);
        } else {
            current->secondsLeft = current->routine.handle.promise().wait.seconds;
            current->frame = *frame;
        }
    }
}

void RoutineRunner::BeginFrame() {
    ++*frame;
}

int RoutineRunner::Count() {
    return static_cast<int>(waiting->size());
}

void RoutineRunner::Clear() {
    waiting->clear();
}
