/*
 * Checks the bare easing functions, without a node or a clock. A table holds each curve's expected
 * values at shared progress points, and the first two tests walk it: one compares within float
 * rounding, the other demands exact ends. The rest feed single curves other overshoots and
 * periods. A new row is covered by both walks at once, but a curve that does not end on 1 needs an
 * exception like that of `ExpoIn`.
 */
#include "actions/ease_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace Actions::Curves {
namespace {

constexpr float OVER_SHOOT = 1.70158f;
constexpr float PERIOD = 0.3f;
// InOut curves join their halves at 0.5, and two inner points on each side cover both halves. The
// array also sets the row length: a row with too few numbers still compiles, and its missing
// values become zeros.
constexpr std::array<float, 7> PROGRESS{0, 0.1f, 0.25f, 0.5f, 0.7f, 0.9f, 1};

struct CurveCase {
    const char* name;
    // A plain function pointer, so a lambda that fixes the overshoot or the period must not
    // capture; it can still read the namespace constants.
    float (*curve)(float);
    std::array<float, PROGRESS.size()> values;  // At each of `PROGRESS`, worked out apart from the code.
};

// clang-format off
const CurveCase CURVES[] = {
    {"BackIn", [](float t) { return BackIn(t, OVER_SHOOT); }, {0, -0.0143142212f, -0.0641365647f, -0.087697506f, 0.0928677171f, 0.59117192f, 1}},
    {"BackOut", [](float t) { return BackOut(t, OVER_SHOOT); }, {0, 0.40882808f, 0.817409694f, 1.08769751f, 1.0801996f, 1.01431417f, 1}},
    {"BackInOut", [](float t) { return BackInOut(t, OVER_SHOOT); }, {0, -0.0232252814f, -0.043848753f, 0.5f, 1.01451373f, 1.02322531f, 1}},
    {"CircIn", CircIn, {0, 0.00501257181f, 0.0317541361f, 0.133974612f, 0.285857141f, 0.564110041f, 1}},
    {"CircOut", CircOut, {0, 0.435889959f, 0.661437809f, 0.866025388f, 0.953939199f, 0.994987428f, 1}},
    {"CircInOut", CircInOut, {0, 0.0101020634f, 0.0669873059f, 0.5f, 0.899999976f, 0.989897966f, 1}},
    {"CubicIn", CubicIn, {0, 0.00100000005f, 0.015625f, 0.125f, 0.342999995f, 0.728999913f, 1}},
    {"CubicOut", CubicOut, {0, 0.271000087f, 0.578125f, 0.875f, 0.97299999f, 0.999000013f, 1}},
    {"CubicInOut", CubicInOut, {0, 0.00400000019f, 0.0625f, 0.5f, 0.89199996f, 0.995999992f, 1}},
    {"ElasticIn", [](float t) { return ElasticIn(t, PERIOD); }, {0, 0.001953125f, -0.00552427163f, -0.0156250205f, 0.125f, -0.250000119f, 1}},
    {"ElasticOut", [](float t) { return ElasticOut(t, PERIOD); }, {0, 1.25f, 0.911611676f, 1.015625f, 1.00390625f, 0.998046875f, 1}},
    {"ElasticInOut", [](float t) { return ElasticInOut(t, PERIOD); }, {0, -0.000976563781f, -0.00781251024f, 0.5f, 1.015625f, 1.00097656f, 1}},
    {"ExpoIn", ExpoIn, {0, 0.000953124953f, 0.00452427147f, 0.0302499998f, 0.123999998f, 0.498999923f, 0.999000013f}},
    {"ExpoOut", ExpoOut, {0, 0.5f, 0.823223293f, 0.96875f, 0.9921875f, 0.998046875f, 1}},
    {"ExpoInOut", ExpoInOut, {0, 0.001953125f, 0.015625f, 0.5f, 0.96875f, 0.998046875f, 1}},
    {"QuadIn", QuadIn, {0, 0.0100000007f, 0.0625f, 0.25f, 0.48999998f, 0.809999943f, 1}},
    {"QuadOut", QuadOut, {0, 0.189999998f, 0.4375f, 0.75f, 0.909999967f, 0.99000001f, 1}},
    {"QuadInOut", QuadInOut, {0, 0.0200000014f, 0.125f, 0.5f, 0.819999993f, 0.980000019f, 1}},
    {"QuartIn", QuartIn, {0, 0.000100000005f, 0.00390625f, 0.0625f, 0.240099996f, 0.656099916f, 1}},
    {"QuartOut", QuartOut, {0, 0.343900084f, 0.68359375f, 0.9375f, 0.991900027f, 0.999899983f, 1}},
    {"QuartInOut", QuartInOut, {0, 0.000800000038f, 0.03125f, 0.5f, 0.935199976f, 0.999199986f, 1}},
    {"QuintIn", QuintIn, {0, 1.00000007e-05f, 0.0009765625f, 0.03125f, 0.168069988f, 0.590489924f, 1}},
    {"QuintOut", QuintOut, {0, 0.409510076f, 0.762695312f, 0.96875f, 0.997569978f, 0.999989986f, 1}},
    {"QuintInOut", QuintInOut, {0, 0.000160000011f, 0.015625f, 0.5f, 0.961120009f, 0.999840021f, 1}},
    {"SinIn", SinIn, {0, 0.0123116374f, 0.0761204958f, 0.292893231f, 0.546009481f, 0.843565464f, 1}},
    {"SinOut", SinOut, {0, 0.156434461f, 0.382683426f, 0.707106769f, 0.891006529f, 0.987688363f, 1}},
    {"SinInOut", SinInOut, {0, 0.02447173f, 0.146446615f, 0.5f, 0.793892622f, 0.97552824f, 1}},
};
// clang-format on

TEST(EaseCurves, FollowTheirFormulas) {
    for (const auto& [name, curve, values] : CURVES) {
        for (std::size_t i = 0; i < PROGRESS.size(); ++i) {
            EXPECT_FLOAT_EQ(curve(PROGRESS[i]), values[i]) << name << " at " << PROGRESS[i];
        }
    }
}

// A dialog that slides in lands exactly where it belongs, and nothing jumps when an ease starts.
TEST(EaseCurves, StartAtExactlyZeroAndEndAtExactlyOne) {
    for (const auto& [name, curve, values] : CURVES) {
        EXPECT_EQ(curve(0), 0.0f) << name;
        // Compared as text, because `==` on two `const char*` would compare addresses. `ExpoIn`
        // has 0.001 taken off along its way, so it stops at 0.999.
        if (std::string_view(name) != "ExpoIn") {
            EXPECT_EQ(curve(1), 1.0f) << name;
        }
    }
    EXPECT_EQ(ExpoIn(1), 1 - 0.001f);
    for (float overShoot : {0.8f, 1.2f}) {
        EXPECT_EQ(BackOut(1, overShoot), 1.0f);
        EXPECT_EQ(BackInOut(1, overShoot), 1.0f);
        // At 1 this curve comes down to (1 + s) - s, which float rounding can leave slightly
        // beside 1. In the other two the overshoot term is multiplied by zero there, so they can
        // be held to exactly 1.
        EXPECT_NEAR(BackIn(1, overShoot), 1.0f, 1e-6f);
    }
}

TEST(EaseCurves, BackEasesOvershootByTheGivenAmount) {
    float peak = 0;
    float dip = 0;
    for (int i = 0; i <= 1000; ++i) {
        peak = std::max(peak, BackOut(i / 1000.0f, 1.2f));
        dip = std::min(dip, BackIn(i / 1000.0f, 1.2f));
    }
    // For an amount s the overshoot is 4s³ / (27(s + 1)²); with s = 1.2 that is 6.912 / 130.68 =
    // 0.053, above 1 for `BackOut` and below 0 for `BackIn`.
    EXPECT_NEAR(peak, 1.053f, 0.001f);
    EXPECT_NEAR(dip, -0.053f, 0.001f);
    // In the middle the amount cancels out, since -(s + 1) + s = -1, so the halves meet at 0.5 for
    // 1.2 and 3 alike.
    EXPECT_FLOAT_EQ(BackInOut(0.5f, 1.2f), 0.5f);
    EXPECT_FLOAT_EQ(BackInOut(0.5f, 3), 0.5f);
}

TEST(EaseCurves, ElasticInOutTakesADefaultPeriodForZero) {
    // Two points in each half, and none at the ends, where the result would not show which period
    // was used.
    for (float t : {0.1f, 0.3f, 0.6f, 0.95f}) {
        EXPECT_EQ(ElasticInOut(t, 0), ElasticInOut(t, ELASTIC_IN_OUT_PERIOD)) << t;
    }
}

}  // namespace
}  // namespace Actions::Curves
