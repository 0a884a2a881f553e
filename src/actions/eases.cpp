#include "actions/eases.h"

#include <cmath>
#include <numbers>

namespace Actions {

void ActionEase::StartWithTarget(const Ref<SceneNode>& target) {
    _target = target;
    _inner->StartWithTarget(target);
}

namespace Curves {
namespace {

constexpr double PI = std::numbers::pi;
constexpr float DEFAULT_PERIOD = 0.45000002f;

bool IsEnd(float t) {
    return t == 0 || t == 1;
}

float PowerOfTwo(float exponent) {
    return static_cast<float>(std::pow(2.0, exponent));
}

float Swing(float t, float period) {
    return static_cast<float>(std::sin((t - period * 0.25f) * PI * 2 / period));
}

float InThenOut(float t, float (*in)(float), float (*out)(float)) {
    const float u = 2 * t;
    return u < 1 ? 0.5f * in(u) : 0.5f + 0.5f * out(u - 1);
}

}  // namespace

float BackIn(float t, float overShoot) {
    return t * t * ((overShoot + 1) * t - overShoot);
}

float BackOut(float t, float overShoot) {
    const float u = t - 1;
    return 1 + u * u * ((overShoot + 1) * u + overShoot);
}

float BackInOut(float t, float overShoot) {
    const float u = 2 * t;
    return u < 1 ? 0.5f * BackIn(u, overShoot) : 0.5f + 0.5f * BackOut(u - 1, overShoot);
}

float ElasticIn(float t, float period) {
    if (IsEnd(t)) return t;
    const float u = t - 1;
    return -PowerOfTwo(10 * u) * Swing(u, period);
}

float ElasticOut(float t, float period) {
    if (IsEnd(t)) return t;
    return 1 + PowerOfTwo(-10 * t) * Swing(t, period);
}

float ElasticInOut(float t, float period) {
    if (IsEnd(t)) return t;
    const float u = 2 * t - 1;
    const float swing = Swing(u, period == 0 ? DEFAULT_PERIOD : period);
    return u < 0 ? -0.5f * PowerOfTwo(10 * u) * swing : 1 + 0.5f * PowerOfTwo(-10 * u) * swing;
}

float CircIn(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float CircOut(float t) {
    const float u = t - 1;
    return std::sqrt(1 - u * u);
}

float CircInOut(float t) {
    return InThenOut(t, CircIn, CircOut);
}

float CubicIn(float t) {
    return t * t * t;
}

float CubicOut(float t) {
    return 1 + CubicIn(t - 1);
}

float CubicInOut(float t) {
    return InThenOut(t, CubicIn, CubicOut);
}

float ExpoIn(float t) {
    return t == 0 ? 0 : PowerOfTwo(10 * (t - 1)) - 0.001f;
}

float ExpoOut(float t) {
    return t == 1 ? 1 : 1 - PowerOfTwo(-10 * t);
}

float ExpoInOut(float t) {
    if (IsEnd(t)) return t;
    const float u = 2 * t - 1;
    return t < 0.5f ? 0.5f * PowerOfTwo(10 * u) : 0.5f * (2 - PowerOfTwo(-10 * u));
}

float QuadIn(float t) {
    return t * t;
}

float QuadOut(float t) {
    return -t * (t - 2);
}

float QuadInOut(float t) {
    return InThenOut(t, QuadIn, QuadOut);
}

float QuartIn(float t) {
    return t * t * t * t;
}

float QuartOut(float t) {
    return 1 - QuartIn(t - 1);
}

float QuartInOut(float t) {
    return InThenOut(t, QuartIn, QuartOut);
}

float QuintIn(float t) {
    return t * t * t * t * t;
}

float QuintOut(float t) {
    return 1 + QuintIn(t - 1);
}

float QuintInOut(float t) {
    return InThenOut(t, QuintIn, QuintOut);
}

float SinIn(float t) {
    return 1 - static_cast<float>(std::cos(t * PI * 0.5));
}

float SinOut(float t) {
    return static_cast<float>(std::sin(t * PI * 0.5));
}

float SinInOut(float t) {
    return -0.5f * (static_cast<float>(std::cos(PI * t)) - 1);
}

}  // namespace Curves
}  // namespace Actions
