#pragma once

// Where things lie on the world map. Positions are canvas units from its top left corner.

#include <filesystem>
#include <vector>

#include "point.h"

constexpr double mapWidth = 4096;
constexpr double mapHeight = 2304;

/// Miller's projection, from 170 degrees west eastwards and from 80 north to 58 south. It does not wrap.
Point Project(double longitude, double latitude);

/// The rings of land and of its lakes in a TopoJSON file. One that crosses the map's side comes once for each side.
std::vector<Polyline> ReadCoasts(const std::filesystem::path& topoJson);
