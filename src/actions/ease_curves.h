#pragma once

/// The curves that eases reshape a progress with: t runs from 0 to 1, and so does the result, apart from the back and
/// elastic curves, which swing past the ends. Each is written as its formula stands, in single precision, with powers,
/// sines and cosines taken in double, so that a curve gives the same value on every machine.
namespace Actions::Curves {

/// The period that the elastic in-out curve takes in place of 0.
inline constexpr float ELASTIC_IN_OUT_PERIOD = 0.45000002f;

float BackIn(float t, float overShoot);
float BackOut(float t, float overShoot);
/// Uses `overShoot` unscaled in both halves.
float BackInOut(float t, float overShoot);

float CircIn(float t);
float CircOut(float t);
float CircInOut(float t);

float CubicIn(float t);
float CubicOut(float t);
float CubicInOut(float t);

/// A period of 0 divides by zero; callers pass a positive one.
float ElasticIn(float t, float period);
float ElasticOut(float t, float period);
/// Takes `ELASTIC_IN_OUT_PERIOD` for a period of 0.
float ElasticInOut(float t, float period);

/// Ends at 0.999, not at 1.
float ExpoIn(float t);
float ExpoOut(float t);
float ExpoInOut(float t);

float QuadIn(float t);
float QuadOut(float t);
float QuadInOut(float t);

float QuartIn(float t);
float QuartOut(float t);
float QuartInOut(float t);

float QuintIn(float t);
float QuintOut(float t);
float QuintInOut(float t);

float SinIn(float t);
float SinOut(float t);
float SinInOut(float t);

}  // namespace Actions::Curves
