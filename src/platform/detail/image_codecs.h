#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bitmap.h"

constexpr int BYTES_PER_PIXEL = 4;

/// A picture as its file stores it.
struct StoredImage {
    Bitmap bitmap;
    std::string exif;  ///< Beginning with `EXIF_HEADER`; empty when there is none.
};

constexpr std::string_view EXIF_HEADER("Exif\0\0", 6);

StoredImage DecodeJpeg(std::string_view bytes);
StoredImage DecodePng(std::string_view bytes);

/// Gives the bitmap room for a picture of the size that a file claims. Throws `ImageError` when that is too large.
void Allocate(Bitmap& bitmap, std::uint32_t width, std::uint32_t height);

/// Throws `ImageError` unless the bitmap has as many pixels as its size says, and at least one.
void CheckEncodable(const Bitmap& bitmap);
