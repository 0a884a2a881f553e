#pragma once

#include <cstdint>

/// The fraction of a picture received: within 0 to 1 whatever the server sends, and 0 while the size is unknown.
float DownloadProgress(std::int64_t received, std::int64_t expected);

/// A transfer time as analytics groups it: whole half-seconds.
int DurationSection(double seconds);
