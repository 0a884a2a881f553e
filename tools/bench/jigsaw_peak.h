// The memory that the largest jigsaw board takes at its peak, in a process that has run nothing else.
#pragma once

/// The child mode of the benchmark program that measures it.
inline constexpr const char* JIGSAW_PEAK_CHILD = "--jigsaw-peak-once";

/// Resumes the 30x30 board of a 2048-pixel picture, drags a piece round and returns the peak resident megabytes.
double MeasureJigsawPeakMegabytes();
