/*
 * Picks one of two frame intervals from what recent frames brought. Saw folds a frame's events,
 * length and redrawn share into three running values, Interval weighs them, and AnswerAtOnce asks
 * Interval whether waiting input may cut the wait short.
 */
#include "app/frame_pace.h"

#include <algorithm>

bool FramePace::IsTouch(const PlatformEvent& event) {
    switch (event.type) {
        case PlatformEvent::Type::TouchDown:
        case PlatformEvent::Type::TouchMove:
        case PlatformEvent::Type::TouchUp:
        case PlatformEvent::Type::TouchCancel:
        case PlatformEvent::Type::Wheel:
        case PlatformEvent::Type::Back:
            return true;
        default:
            return false;
    }
}

void FramePace::Saw(const std::vector<PlatformEvent>& events, double seconds, double share) {
    untouchedSeconds += seconds;
    for (const PlatformEvent& event : events) {
        if (!IsTouch(event)) continue;
        untouchedSeconds = 0;
        if (event.type == PlatformEvent::Type::TouchDown) ++fingersDown;
        if (event.type == PlatformEvent::Type::TouchUp || event.type == PlatformEvent::Type::TouchCancel) {
            // Held at zero, so that an up or cancel without its down cannot make the count
            // negative, which would rule out the calm pace.
            fingersDown = std::max(0, fingersDown - 1);
        }
    }
    lastShare = share;
}

double FramePace::Interval() const {
    const bool calm = fingersDown == 0 && untouchedSeconds >= LEFT_ALONE_SECONDS && lastShare <= SMALL_SHARE;
    return calm ? CALM_SECONDS : FULL_SECONDS;
}

bool FramePace::AnswerAtOnce(const std::vector<PlatformEvent>& events) const {
    // At full pace this is false even for a touch: input then gathers until the next frame is due.
    return Interval() > FULL_SECONDS && std::ranges::any_of(events, [](const PlatformEvent& e) {
               return IsTouch(e) || e.type == PlatformEvent::Type::Quit;
           });
}
