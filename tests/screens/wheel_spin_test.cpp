/*
 * Tests the wheel's motion and the reading of its prizes, replies and countdowns, without a scene.
 * Spin repeats the frame loop: full speed for a fixed time, then one brake distance and one
 * deceleration computed from where the pointer is, then braking until it stops. The tests compare
 * the resting angle with the slot and keep the length of the brake within limits.
 */
#include "screens/wheel/wheel_spin.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

/// Plays a spin from the server's reply to rest, frame by frame, as the panel does.
struct SpinOutcome {
    float angle = 0;
    // Negative, as the pointer turns towards smaller angles.
    float brakeDegrees = 0;
    float brakeSeconds = 0;
};

SpinOutcome Spin(float startAngle, float slotAngle, float fps) {
    const float dt = 1 / fps;
    float angle = startAngle;
    float speed = WheelSpin::DEFAULT_MAX_SPEED;
    float fullSpeedTime = 0;
    for (;;) {
        // The time is added before the check, so the frame that passes the limit no longer turns
        // the pointer.
        fullSpeedTime += dt;
        if (fullSpeedTime > WheelSpin::FULL_SPEED_SECONDS) break;
        angle = WheelSpin::TurnPointer(angle, speed, dt);
    }
    SpinOutcome outcome;
    // Taken once, from the angle reached at full speed. Brake then works with the fixed
    // deceleration and is not told the slot again.
    outcome.brakeDegrees = WheelSpin::BrakeDistance(angle, slotAngle);
    float accelerate = WheelSpin::BrakeAccelerate(speed, outcome.brakeDegrees);
    // The limit keeps a brake that never stops from hanging the test; its 10000 frames then fail
    // the check on brakeSeconds.
    for (int frame = 0; frame < 10000; ++frame) {
        auto step = WheelSpin::Brake(angle, speed, accelerate, dt);
        angle = step.angle;
        speed = step.speed;
        outcome.brakeSeconds += dt;
        if (step.stopped) break;
    }
    outcome.angle = angle;
    return outcome;
}

/// Degrees between two directions, 0 to 180.
float Apart(float a, float b) {
    // The shorter way round: 350 and 10 differ by 340, which gives 20.
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

TEST(WheelSpinTest, ThePointerComesToRestOnTheServersSlotAtThirtyAndSixtyFrames) {
    for (float fps : {30.0f, 60.0f}) {
        for (float start : {0.0f, -17.5f, -359.0f, 120.0f}) {
            for (float slot : {0.0f, 45.0f, 90.0f, 180.0f, 315.0f}) {
                // A slot at 45 degrees is reached with the pointer at -45, hence the negated slot
                // in the first check.
                SpinOutcome outcome = Spin(start, slot, fps);
                // Within one frame's travel at the slowest, which is a fraction of a degree.
                EXPECT_LT(Apart(outcome.angle, -slot), 1.0f) << fps << " fps, from " << start << " to " << slot;
                EXPECT_GT(outcome.angle, -360.0f);
                EXPECT_LT(outcome.angle, 360.0f);
                EXPECT_LE(outcome.brakeDegrees, -360.0f);
                EXPECT_GE(outcome.brakeDegrees, -1080.0f);
                // One turn takes 0.72 seconds and three take 2.16, both 500 degrees a second on
                // average. Two frames of slack allow for time counted in whole frames.
                EXPECT_GE(outcome.brakeSeconds, 0.72f - 2 / fps);
                EXPECT_LE(outcome.brakeSeconds, 2.16f + 2 / fps);
            }
        }
    }
}

TEST(WheelSpinTest, SlotsShowTheirPrizesAndTheLargestAsTheBigWin) {
    const std::vector<int> prizes{50, 100, -1, 200, 20, 500, 30, 1000};
    EXPECT_EQ(WheelSpin::LookOf(1000, prizes), WheelSpin::SlotLook::BigWin);
    EXPECT_EQ(WheelSpin::LookOf(-1, prizes), WheelSpin::SlotLook::AdFree);
    EXPECT_EQ(WheelSpin::LookOf(50, prizes), WheelSpin::SlotLook::Coins);
    // The largest prize is the big win even when it is 0.
    EXPECT_EQ(WheelSpin::LookOf(0, {-1, 0}), WheelSpin::SlotLook::BigWin);
}

TEST(WheelSpinTest, AReplyNamingASlotTheWheelLacksCannotBeRead) {
    struct Case {
        const char* text;
        bool readable;
        int idx;
    };
    // Eight slots allow idx 0 to 7, so 8 and -1 are unreadable. A prize of 200 needs coin, while
    // -1 is read with seconds instead. The refusal with ret -5 is readable without any idx.
    const Case cases[] = {
        {R"({"ret":0,"idx":3,"award":200,"coin":900})", true, 3},
        {R"({"ret":0,"idx":2,"award":-1,"seconds":3600})", true, 2},
        {R"({"ret":-5})", true, 0},
        {R"({"ret":0,"idx":8,"award":200,"coin":900})", false, 0},
        {R"({"ret":0,"idx":-1,"award":200,"coin":900})", false, 0},
        {R"({"ret":0,"idx":1,"award":200})", false, 0},
        {"<html>", false, 0},
    };
    for (const Case& c : cases) {
        auto reply = WheelSpin::ReadReply(c.text, 8);
        ASSERT_EQ(reply.has_value(), c.readable) << c.text;
        if (reply) {
            EXPECT_EQ(reply->idx, c.idx) << c.text;
        }
    }
    EXPECT_EQ(WheelSpin::ReadReply(R"({"ret":0,"idx":2,"award":-1,"seconds":3600})", 8)->seconds, 3600);
}

TEST(WheelSpinTest, CountdownsReadAsClocks) {
    EXPECT_EQ(WheelSpin::FormatMinutes(125), "02:05");
    EXPECT_EQ(WheelSpin::FormatMinutes(0), "00:00");
    // The fraction is cut off: 3599.5 does not round up to a full hour.
    EXPECT_EQ(WheelSpin::FormatHours(3599.5f), "00:59:59");
    EXPECT_EQ(WheelSpin::FormatHours(3725), "01:02:05");
}

}  // namespace
