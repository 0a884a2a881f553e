// From constructing the game to its first finished frame of the title, in a process that has nothing cached yet.
#pragma once

#include <filesystem>

/// The child mode of the benchmark program that measures one start.
inline constexpr const char* START_TO_TITLE_CHILD = "--start-to-title-once";

/// Starts the game in an offscreen window of a phone's size on a fresh data folder, draws the title once and waits
/// until it is drawn. Returns the milliseconds that took.
double MeasureStartToTitle(const std::filesystem::path& dataDir);
