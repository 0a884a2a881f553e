/*
 * Turns the land of a TopoJSON file into coastlines in map units. `ReadArcs` decodes and projects
 * the shared arcs, `JoinArcs` strings them into rings, and `ReadCoasts` drops tiny islands and
 * places copies of each ring wherever it touches the map.
 */
#include "map/geography.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "file_io.h"

namespace {

constexpr double westLongitude = -170, northLatitude = 80, southLatitude = -58;
constexpr double leastIslandArea = 9;  // Square units; anything smaller would look like dust.

// The Miller projection without its constant factor, which cancels out in `Project`. The equator
// gives 0.
double Miller(double latitude) {
    return std::log(std::tan(std::numbers::pi * (0.25 + 0.4 * latitude / 180)));
}

Point ToPoint(const nlohmann::json& pair) {
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

std::vector<Polyline> ReadArcs(const nlohmann::json& topology) {
    const Point scale = ToPoint(topology.at("transform").at("scale"));
    const Point origin = ToPoint(topology.at("transform").at("translate"));
    std::vector<Polyline> arcs;
    for (const auto& steps : topology.at("arcs")) {
        Polyline& arc = arcs.emplace_back();
        Point degrees = origin;
        for (const auto& step : steps) {
            // Each step is relative to the point before, and each arc starts anew from the origin.
            // With a scale of 0.5 and an origin of -180, steps of 4 and 2 give -178 and -177.
            degrees += ToPoint(step) * scale;
            arc.push_back(Project(degrees.x, degrees.y));
        }
    }
    return arcs;
}

/// Joins arcs into a ring that runs on across the date line, where the file jumps to the other side.
Polyline JoinArcs(const nlohmann::json& indices, const std::vector<Polyline>& arcs) {
    Polyline ring;
    for (const int index : indices) {
        // A negative index means the arc runs backwards: -1 is arc 0 and -3 is arc 2. The copy
        // leaves the shared arc as it was.
        Polyline arc = arcs.at(index < 0 ? ~index : index);
        if (index < 0) std::ranges::reverse(arc);
        for (Point point : arc) {
            // Moves the point by whole map widths to the side nearest its predecessor: after 0.99
            // widths, 0.01 becomes 1.01.
            if (!ring.empty()) point.x -= mapWidth * std::round((point.x - ring.back().x) / mapWidth);
            ring.push_back(point);
        }
    }
    return ring;
}

double Area(const Polyline& ring) {
    double twice = 0;
    // The shoelace formula without a closing term, so it counts on the last point repeating the
    // first.
    for (size_t i = 1; i < ring.size(); ++i) twice += ring[i - 1].x * ring[i].y - ring[i].x * ring[i - 1].y;
    return std::abs(twice) / 2;
}

bool IsOnMap(Point point) {
    return point.x >= 0 && point.x <= mapWidth && point.y >= 0 && point.y <= mapHeight;
}

}  // namespace

Point Project(double longitude, double latitude) {
    const double down = (Miller(northLatitude) - Miller(latitude)) / (Miller(northLatitude) - Miller(southLatitude));
    // Longitude -170 lands on x = 0 and 190 on `mapWidth`, so -180 falls left of the map. y grows
    // downwards from latitude 80.
    return {(longitude - westLongitude) / 360 * mapWidth, down * mapHeight};
}

std::vector<Polyline> ReadCoasts(const std::filesystem::path& topoJson) {
    const auto topology = nlohmann::json::parse(ReadFile(topoJson));
    const std::vector<Polyline> arcs = ReadArcs(topology);
    std::vector<Polyline> coasts;
    for (const auto& polygon : topology.at("objects").at("land").at("geometries").at(0).at("arcs")) {
        for (const auto& indices : polygon) {
            const Polyline ring = JoinArcs(indices, arcs);
            if (Area(ring) < leastIslandArea) continue;
            // Land beyond one edge must reappear at the other, so a ring can yield several coasts.
            // A copy without a single point on the map is dropped.
            for (const double shift : {-mapWidth, 0.0, mapWidth}) {
                Polyline coast = ring;
                for (Point& point : coast) point.x += shift;
                if (std::ranges::any_of(coast, IsOnMap)) coasts.push_back(std::move(coast));
            }
        }
    }
    return coasts;
}
