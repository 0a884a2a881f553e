#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/temp_dir.h"

// An unattended run's clock moves only with the frames; a scripted player can say where it starts.
TEST(WallClockTest, AnUnattendedClockStartsWhereItIsToldAndMovesWithTheFrames) {
    TempDir dataDir;
    PlatformOptions options;
    options.dataDir = dataDir.Path();
    options.unattended = true;
    options.clockStart = 1'800'000'000;
    Platform platform(options);
    EXPECT_EQ(WallClock::UnixMilliseconds(), 1'800'000'000'000);
    (void)platform.Poll(2.5);
    EXPECT_EQ(WallClock::UnixMilliseconds(), 1'800'000'002'500);
    WallClock::Set(1'900'000'000);
    (void)platform.Poll(1);
    EXPECT_EQ(WallClock::UnixSeconds(), 1'900'000'001);
}
