#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/pointer_router.h"
#include "engine/scene/stage.h"
#include "platform/window.h"

/// Runs the game's frames, in the same way for the player's program and for the driver.
class Engine {
public:
    /// `screen` is the game's fixed screen, in pixels.
    explicit Engine(PixelSize screen);
    ~Engine();

    /// One frame of `seconds`: the platform's events and the callbacks due on the main thread, pending starts, pointer
    /// events, updates, routines, late updates, layout, `draw`, end-of-frame routines, and destruction and scene swap.
    void Frame(float seconds, const std::vector<PlatformEvent>& events,
               const std::vector<std::function<void()>>& posted);

    /// The app goes to the background or returns; every press and drag ends.
    void SetPaused(bool value);

    Stage& GetStage() { return stage; }

    /// Draws the frame; absent, nothing is drawn.
    std::function<void()> draw;
    /// Runs after the components' updates, before the routines: the game steps its tweens and timers here.
    std::function<void(float seconds)> afterUpdates;

private:
    Stage stage;
    PointerRouter router;
    bool paused = false;
};
