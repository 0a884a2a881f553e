/*
 * Computes the eased progress for each curve from its arguments alone, with no state between
 * calls. The Out forms mirror the In forms about the middle, apart from a small offset in
 * `ExpoIn`. The InOut forms squeeze one of each into the two halves of t, by way of a doubled
 * progress u, and the halves meet at 0.5.
 */
#include "actions/ease_curves.h"

#include <cmath>

namespace Actions::Curves {
namespace {

constexpr double PI = 3.141592653589793;

bool IsEnd(float t) {
    return t == 0 || t == 1;
}

float PowerOfTwo(float exponent) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(exponent)));
}

/// sin(x * factor * 2 / period), with x taken in single precision and the rest in double.
float Swing(float x, double factor, float period) {
    return static_cast<float>(std::sin(static_cast<double>(x) * factor * 2 / static_cast<double>(period)));
}

}  // namespace

// Stays below 0 until t reaches s / (s + 1): an overshoot of 1 gives -0.03125 at t = 0.25 and is
// back at 0 at t = 0.5.
float BackIn(float t, float overShoot) {
    const float s = overShoot;
    return t * t * ((s + 1) * t - s);
}

float BackOut(float t, float overShoot) {
    const float s = overShoot;
    const float u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}

float BackInOut(float t, float overShoot) {
    const float s = overShoot;
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * ((s + 1) * u - s);
    // At u = 1, v is -1 and the result is 1 + 0.5 * (-(s + 1) + s) = 0.5, so the halves join
    // whatever the overshoot.
    const float v = u - 2;
    return 1 + 0.5f * v * v * ((s + 1) * v + s);
}

// Needs t within its range, as the root of a negative number is NaN; t = 0.6 gives 1 - 0.8 = 0.2.
float CircIn(float t) {
    return -(std::sqrt(1 - t * t) - 1);
}

float CircOut(float t) {
    const float u = t - 1;
    return std::sqrt(1 - u * u);
}

float CircInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
    return 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
}

float CubicIn(float t) {
    return t * t * t;
}

float CubicOut(float t) {
    const float u = t - 1;
    return 1 + u * u * u;
}

float CubicInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u;
    return 0.5f * ((u - 2) * (u - 2) * (u - 2) + 2);
}

float ElasticIn(float t, float period) {
    // The ends are returned as they are, because the fading swing does not die out fully: at t = 0
    // it can still be as large as 1/1024.
    if (IsEnd(t)) return t;
    const float p = period;
    const float u = t - 1;
    // A shift of a quarter period puts the swing at its peak where u is 0, so the curve arrives at
    // 1 there.
    const float s = p * 0.25f;
    return PowerOfTwo(10 * u) * Swing(u - s, -PI, p);
}

float ElasticOut(float t, float period) {
    if (IsEnd(t)) return t;
    const float p = period;
    const float s = p * 0.25f;
    return 1 + PowerOfTwo(-10 * t) * Swing(t - s, PI, p);
}

float ElasticInOut(float t, float period) {
    if (IsEnd(t)) return t;
    const float p = period == 0 ? ELASTIC_IN_OUT_PERIOD : period;
    const float u = 2 * t - 1;
    const float s = p * 0.25f;
    if (u < 0) return -0.5f * PowerOfTwo(10 * u) * Swing(u - s, PI, p);
    return 1 + 0.5f * PowerOfTwo(-10 * u) * Swing(u - s, PI, p);
}

float ExpoIn(float t) {
    if (t == 0) return 0;
    // 2^-10 is about 0.00098, so the offset brings the start close to 0. At t = 0 it would give
    // about -0.00002, hence the test above.
    return PowerOfTwo(10 * (t - 1)) - 0.001f;
}

float ExpoOut(float t) {
    // The formula alone would stop at 1 - 1/1024, and a tween would end just short of its last
    // value.
    if (t == 1) return 1;
    return 1 - PowerOfTwo(-10 * t);
}

float ExpoInOut(float t) {
    if (IsEnd(t)) return t;
    const float u = 2 * t - 1;
    if (t < 0.5f) return 0.5f * PowerOfTwo(10 * u);
    return 0.5f * (2 - PowerOfTwo(-10 * u));
}

float QuadIn(float t) {
    return t * t;
}

float QuadOut(float t) {
    return -t * (t - 2);
}

float QuadInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u;
    // For t = 0.75, u is 1.5 and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return -0.5f * ((u - 1) * (u - 3) - 1);
}

float QuartIn(float t) {
    return t * t * t * t;
}

float QuartOut(float t) {
    const float u = t - 1;
    // An even power of u is positive, so it is taken from 1, where the cubic and quintic curves
    // add theirs: t = 0.5 gives 1 - 0.0625 = 0.9375.
    return -(u * u * u * u - 1);
}

float QuartInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u * u;
    const float v = u - 2;
    return -0.5f * (v * v * v * v - 2);
}

float QuintIn(float t) {
    return t * t * t * t * t;
}

float QuintOut(float t) {
    const float u = t - 1;
    return 1 + u * u * u * u * u;
}

float QuintInOut(float t) {
    const float u = 2 * t;
    if (u < 1) return 0.5f * u * u * u * u * u;
    const float v = u - 2;
    return 0.5f * (v * v * v * v * v + 2);
}

float SinIn(float t) {
    return 1 - static_cast<float>(std::cos(static_cast<double>(t) * PI * 0.5));
}

float SinOut(float t) {
    return static_cast<float>(std::sin(static_cast<double>(t) * PI * 0.5));
}

float SinInOut(float t) {
    // Half a turn takes the cosine from 1 to -1, which becomes 0 to 1.
    return -0.5f * (static_cast<float>(std::cos(PI * static_cast<double>(t))) - 1);
}

}  // namespace Actions::Curves
