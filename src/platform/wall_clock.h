#pragma once

#include <cstdint>

/// The device's date and time. In an unattended run it starts at the real time and then goes with the game's clock.
namespace WallClock {

/// Since 1970-01-01 00:00 UTC.
std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();

/// From 1970-01-01 00:00 to the local date and time.
std::int64_t LocalMilliseconds();

/// Sets the clock for this run, as a player might; it goes on from there.
void Set(std::int64_t unixSeconds);

}  // namespace WallClock
