#include "engine/widgets/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float RUBBER_STIFFNESS = 0.55f;  // How soon a pull past the end meets resistance.
constexpr float DECELERATION = 0.135f;     // The share of its speed that gliding content keeps after a second.
constexpr float SPRING_TIME = 0.1f;        // Seconds in which content past an end comes most of the way back.
constexpr float REST_SPEED = 1;            // Units a second below which gliding stops.
constexpr float REST_DISTANCE = 0.5f;      // Units from an end at which the spring lets go.

/// A critically damped spring towards `target`, which neither overshoots nor stalls.
ScrollMotion::Step Spring(float position, float velocity, float target, float seconds) {
    const float omega = 2 / SPRING_TIME;
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = position - target;
    const float temp = (velocity + omega * offset) * seconds;
    return {target + (offset + temp) * decay, (velocity - omega * temp) * decay};
}

}  // namespace

float ScrollMotion::RubberBand(float beyond, float viewSize) {
    if (viewSize <= 0) return 0;
    const float shown = (1 - 1 / (std::abs(beyond) * RUBBER_STIFFNESS / viewSize + 1)) * viewSize;
    return std::copysign(shown, beyond);
}

ScrollMotion::Step ScrollMotion::Coast(float position, float velocity, float low, float high, float seconds) {
    if (seconds <= 0) return {position, velocity};
    const float end = std::clamp(position, low, high);
    if (end != position) {
        Step step = Spring(position, velocity, end, seconds);
        if (std::abs(step.position - end) < REST_DISTANCE) return {end, 0};
        return step;
    }
    if (velocity == 0) return {position, 0};
    velocity *= std::pow(DECELERATION, seconds);
    if (std::abs(velocity) < REST_SPEED) return {position, 0};
    return {position + velocity * seconds, velocity};
}
