#pragma once

#include <filesystem>

/// Paints images/world-map.jpg, and the title's cut of it, as a YAML file and the SVG files beside it describe.
void BakeWorldMap(const std::filesystem::path& description, const std::filesystem::path& modules,
                  const std::filesystem::path& package);
