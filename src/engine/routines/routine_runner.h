#pragma once

#include "engine/routines/routine.h"

class Component;

/// Resumes the routines of running components at their waits. The frame loop calls `Resume` twice a frame.
class RoutineRunner {
public:
    /// Runs `routine` up to its first wait.
    static void Start(Component& owner, Routine routine);

    /// A new frame begins: waits that began before it may end in it.
    static void BeginFrame();

    /// Resumes what waits for that phase; `AfterUpdate` also counts down timed waits by `seconds`.
    static void Resume(RoutineWait::Phase phase, float seconds);

    /// The routines that are waiting.
    static int Count();

    static void Clear();

private:
    /// Runs a routine on to its next wait, and says whether it has ended.
    static bool RunOn(Routine& routine, bool first);
};
