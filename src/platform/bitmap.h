#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A picture in memory: 8-bit RGBA with straight alpha, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    bool opaque = false;  ///< Known to have no transparent pixel.
    std::vector<std::uint8_t> pixels;
};

/// Bytes that are no picture, or a damaged or oversized one.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a JPEG or a PNG, recognised by its content, and turns it upright. Safe on any thread. Throws `ImageError`.
Bitmap DecodeImage(std::string_view bytes);

/// Three channels; alpha is dropped.
std::string EncodeJpeg(const Bitmap& bitmap, int quality);
std::string EncodePng(const Bitmap& bitmap);
