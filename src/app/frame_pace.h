#pragma once

#include <vector>

#include "platform/window.h"

/// How long the player's program waits between frames. While the player touches the game, and while much of the
/// screen changes, frames come at the display's 60 a second. A screen left alone on which only small things move, such
/// as a pulsing button, a bobbing hint or a countdown, is drawn 30 times a second: where the graphics driver draws in
/// software, each frame wakes all its threads however little of it changed, and that is the player's battery.
class FramePace {
public:
    static constexpr double FULL_SECONDS = 1.0 / 60;
    static constexpr double CALM_SECONDS = 1.0 / 30;
    /// Without a touch for this long the player has left the screen alone.
    static constexpr double LEFT_ALONE_SECONDS = 3;
    /// A frame that redrew more than this share of the window is no small movement.
    static constexpr double SMALL_SHARE = 0.1;

    /// A frame after `seconds` of real time, with these events, that redrew `share` of the window (0: nothing).
    void Saw(const std::vector<PlatformEvent>& events, double seconds, double share);
    /// The seconds from this frame to the next.
    double Interval() const;
    /// Whether these events, arriving while the game waits for its next frame, are answered at once.
    bool AnswerAtOnce(const std::vector<PlatformEvent>& events) const;

private:
    static bool IsTouch(const PlatformEvent& event);

    double untouchedSeconds = 0;
    int fingersDown = 0;
    double lastShare = 1;
};
