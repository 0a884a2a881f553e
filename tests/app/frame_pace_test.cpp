// The pace of the player's program: the display's rate while the player plays or much changes, half of it for small
// movements on a screen left alone, and a touch answered at once.

#include <gtest/gtest.h>

#include "app/frame_pace.h"

namespace {

PlatformEvent Event(PlatformEvent::Type type) {
    PlatformEvent event;
    event.type = type;
    return event;
}

using Type = PlatformEvent::Type;

/// Frames of a sixtieth of a second each, redrawing `share` of the window, for `seconds`.
void Frames(FramePace& pace, double seconds, double share) {
    // Four seconds make about 240 calls, each without an event, so the pace sees only time passing
    // and the share redrawn.
    for (double t = 0; t < seconds; t += FramePace::FULL_SECONDS) pace.Saw({}, FramePace::FULL_SECONDS, share);
}

TEST(FramePace, CalmsOnlyOnAScreenLeftAloneWhereLittleChanges) {
    struct Case {
        const char* what;
        double untouched;
        double share;
        double interval;
    };
    const Case cases[] = {
        {"just touched, a small change", 0.5, 0.01, FramePace::FULL_SECONDS},
        {"left alone, a small change", 4, 0.01, FramePace::CALM_SECONDS},
        {"left alone, nothing drawn", 4, 0, FramePace::CALM_SECONDS},
        {"left alone, a panel sliding in", 4, 0.4, FramePace::FULL_SECONDS},
        {"left alone, the whole screen", 4, 1, FramePace::FULL_SECONDS},
    };
    for (const Case& c : cases) {
        FramePace pace;
        // Down and up in one call leave no finger held, and the full redraw makes the pace begin
        // busy, so a calm result has to be earned by the frames that follow.
        pace.Saw({Event(Type::TouchDown), Event(Type::TouchUp)}, FramePace::FULL_SECONDS, 1);
        Frames(pace, c.untouched, c.share);
        // Compared exactly, since the interval has to be one of the two constants and nothing
        // between them.
        EXPECT_EQ(pace.Interval(), c.interval) << c.what;
    }
}

TEST(FramePace, AFingerHeldStillOrALargeChangeBringsTheFullRateBack) {
    FramePace pace;
    // No TouchUp follows until after the five seconds, so the finger counts as held all that time.
    pace.Saw({Event(Type::TouchDown)}, FramePace::FULL_SECONDS, 0.01);
    Frames(pace, 5, 0.01);
    EXPECT_EQ(pace.Interval(), FramePace::FULL_SECONDS) << "a finger still down";
    pace.Saw({Event(Type::TouchUp)}, FramePace::FULL_SECONDS, 0.01);
    Frames(pace, 3.1, 0.01);
    EXPECT_EQ(pace.Interval(), FramePace::CALM_SECONDS);
    // One frame with half the window redrawn is enough, without any event.
    pace.Saw({}, FramePace::CALM_SECONDS, 0.5);
    EXPECT_EQ(pace.Interval(), FramePace::FULL_SECONDS) << "a dialog that opened on its own";
    // A single small frame brings the calm rate back, so a large change doesn't start the wait
    // after a touch again. A wheel event does break the calm, even with a tiny share.
    pace.Saw({}, FramePace::FULL_SECONDS, 0.02);
    EXPECT_EQ(pace.Interval(), FramePace::CALM_SECONDS);
    pace.Saw({Event(Type::Wheel)}, FramePace::CALM_SECONDS, 0.02);
    EXPECT_EQ(pace.Interval(), FramePace::FULL_SECONDS) << "the wheel is a finger too";
}

TEST(FramePace, WhileCalmATouchIsAnsweredWithoutWaitingForTheFrame) {
    FramePace pace;
    EXPECT_FALSE(pace.AnswerAtOnce({Event(Type::TouchDown)})) << "at the full rate frames come soon enough";
    // Four seconds without touch or drawing bring the calm rate. The ASSERT stops here if they
    // don't, as the answers below mean something only while calm.
    Frames(pace, 4, 0);
    ASSERT_EQ(pace.Interval(), FramePace::CALM_SECONDS);
    EXPECT_TRUE(pace.AnswerAtOnce({Event(Type::TouchDown)}));
    EXPECT_TRUE(pace.AnswerAtOnce({Event(Type::Quit)}));
    // A redraw request isn't the player's doing, so it waits for the next frame, as does an empty
    // list.
    EXPECT_FALSE(pace.AnswerAtOnce({Event(Type::Redraw)}));
    EXPECT_FALSE(pace.AnswerAtOnce({}));
}

}  // namespace
