/*
 * Drives one frame as a fixed sequence over the stage, the pointer router, routines and layout.
 * The clock moves first, so everything after it reads the new time. A pause found in the event
 * list ends the held presses before that frame's pointer events are routed.
 */
#include "engine/engine.h"

#include "engine/faults.h"
#include "engine/frame_time.h"
#include "engine/routines/routine_runner.h"
#include "engine/widgets/layout.h"

Engine::Engine(PixelSize screen) : stage(Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height))) {}

Engine::~Engine() = default;

void Engine::Frame(float seconds, const std::vector<PlatformEvent>& events,
                   const std::vector<std::function<void()>>& posted) {
    Time::Advance(seconds);
    RoutineRunner::BeginFrame();
    for (const PlatformEvent& event : events) {
        if (event.type == PlatformEvent::Type::Pause) SetPaused(true);
        if (event.type == PlatformEvent::Type::Resume) SetPaused(false);
    }
    // Guarded one by one, so a callback that throws does not keep the later ones from running.
    for (const auto& work : posted) Faults::Guard(work);
    stage.RunStarts();
    router.Route(events);
    stage.RunUpdates(seconds);
    RoutineRunner::Resume(RoutineWait::Phase::AfterUpdate, seconds);
    stage.RunLateUpdates();
    Layout::UpdateAll();
    if (draw) draw();
    RoutineRunner::Resume(RoutineWait::Phase::EndOfFrame, seconds);
    stage.EndFrame();
}

void Engine::SetPaused(bool value) {
    // A repeated pause or resume stops here, so the stage hears of each change once.
    if (paused == value) return;
    paused = value;
    if (paused) router.CancelAll();
    stage.BroadcastPause(paused);
}
