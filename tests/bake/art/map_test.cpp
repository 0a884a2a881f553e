/*
 * Checks the projection at the map's corners and at the equator, then traces the coastlines as one
 * cairo path and asks which places lie inside it.
 */
#include <gtest/gtest.h>

#include "canvas.h"
#include "map/geography.h"

namespace {

TEST(ArtBakeMap, LandAndSeaLieWhereTheyShouldOnBothSidesOfTheDateLine) {
    // The map spans 360 degrees from -170 to 190, so Chukotka at 184 lies past the date line
    // without a break.
    EXPECT_EQ(Project(-170, 80), Point(0, 0));
    EXPECT_EQ(Project(190, -58), Point(mapWidth, mapHeight));
    EXPECT_NEAR(Project(0, 0).y, 1417.7, 0.1);

    Canvas canvas(1, 1);
    // Even-odd turns a ring inside another, such as the Caspian's, into a hole. The tiny canvas is
    // enough, as cairo_in_fill looks at the path alone.
    cairo_set_fill_rule(canvas.Context(), CAIRO_FILL_RULE_EVEN_ODD);
    for (const Polyline& coast : ReadCoasts(NODE_MODULES_DIR "/world-atlas/land-110m.json")) canvas.Trace(coast);
    const struct {
        const char* name;
        double longitude, latitude;
        bool land;
    } places[] = {{"Paris", 2, 49, true},         {"Alaska", -155, 65, true},      {"Chukotka", 184, 66.7, true},
                  {"Caspian Sea", 51, 42, false}, {"Norwegian Sea", 0, 67, false}, {"Coral Sea", 155, -16.5, false}};
    for (const auto& place : places) {
        const Point point = Project(place.longitude, place.latitude);
        EXPECT_EQ(bool(cairo_in_fill(canvas.Context(), point.x, point.y)), place.land) << place.name;
    }
}

}  // namespace
