/*
 * Turns byte counts and seconds into a fraction and a half-second group.
 */
#include "content/download_progress.h"

#include <algorithm>
#include <cmath>

float DownloadProgress(std::int64_t received, std::int64_t expected) {
    if (expected <= 0 || received <= 0) return 0;
    return std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
}

int DurationSection(double seconds) {
    // 1.3 seconds give floor(2.6), so group 2.
    return static_cast<int>(std::floor(seconds * 1000 / 500));
}
