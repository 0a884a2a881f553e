#pragma once

#include <cstdint>
#include <vector>

/// The next smaller level of a picture of RGBA pixels: each pixel is the rounded mean of the two by two below it,
/// or of the two beside or above each other where a side is one pixel long.
std::vector<std::uint8_t> HalvedLevel(const std::vector<std::uint8_t>& pixels, int width, int height);
