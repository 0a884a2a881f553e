#pragma once

#include <glm/vec2.hpp>
#include <vector>

using Point = glm::dvec2;
using Polyline = std::vector<Point>;
