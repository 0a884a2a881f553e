#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "atlas/manifest.h"

/// Writes <tag>.png and <tag>.json into the package's atlas/ folder, and at half the resolution into atlaslow/.
void BakeAtlas(const std::vector<SpriteSource>& sprites, const std::string& tag, const std::filesystem::path& package);

/// Writes an SVG file as a picture of its own into the package's images/ folder: a JPEG if opaque, otherwise a PNG.
void BakeImage(const std::filesystem::path& svgFile, const std::filesystem::path& package);
