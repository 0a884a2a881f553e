#pragma once

#include <vector>

#include "engine/scene/scene_node.h"

/// Which screen or dialog gets the back key: the one enabled last that still wants it, and only within a second of
/// the press. It knows nothing of keys or frames; the UI manager feeds it both.
class BackKeyRouting {
public:
    /// Presses closer together than this (seconds) count as one.
    static constexpr float REPEAT_GAP = 0.5f;
    /// How long an accepted press waits for a taker (seconds of frames).
    static constexpr float PRESS_LIFETIME = 1.0f;

    /// Once a frame: `now` is the app's time, `seconds` the frame's length.
    void Step(float now, float seconds, bool keyWentDown);

    /// Puts the node on top, also when it was registered before.
    void Incr(SceneNode& node);
    /// Removes the oldest registration of the node.
    void Decr(SceneNode& node);
    /// True once for an armed press, and only for the node on top.
    bool Check(SceneNode& node);
    /// Cancels an armed press.
    void Reset() { backEventExpire = -1; }

    bool Armed() const { return backEventExpire > 0; }
    std::size_t Registered() const { return backTargetStack.size(); }

private:
    float lastTouchBackTime = 0;
    float backEventExpire = 0;                    // Above 0 while a press waits; -1 once it is taken or cancelled.
    std::vector<Ref<SceneNode>> backTargetStack;  // The newest last.
};
