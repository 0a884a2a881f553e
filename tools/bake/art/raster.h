#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture as the game loads it: straight alpha, rows from the top.
struct Raster {
    Raster() = default;
    Raster(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

/// Gives clear pixels the colour of the visible ones near them, so that filtering draws no dark fringe.
void BleedColors(Raster& raster);

/// RGB when the picture is opaque, RGBA otherwise.
void WritePng(const Raster& raster, const std::filesystem::path& path);
void WriteJpeg(const Raster& raster, const std::filesystem::path& path);
