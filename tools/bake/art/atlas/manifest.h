#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing.h"

/// One sprite of an atlas, as its manifest describes it.
struct SpriteSource {
    std::string name;
    Drawing drawing;
    std::array<int, 4> border{};  // Left, bottom, right, top, in canvas units.
    double resolution = 1;        // Pixels per unit in the full atlas.
};

/// The sprites of the SVG files and of the manifest's imports, by name. A mistake throws with its file and line.
std::vector<SpriteSource> ReadManifest(const std::filesystem::path& manifest,
                                       const std::vector<std::filesystem::path>& svgFiles,
                                       const std::filesystem::path& modules);
