/*
 * Reads the YAML description and the coasts, then has one painter lay the map's layers onto a
 * single canvas, from the sea upwards. The painter also keeps a mask of the land, which tells
 * where scenery may stand, and a list of places already taken, which keeps drawings apart.
 * Landmarks must be entered in that list before any scenery is strewn, though they are painted
 * last. The title's picture is cut out halfway, before routes and landmarks cover the map.
 */
#include "map/world_map.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/noise.hpp>
#include <numbers>
#include <optional>
#include <random>

#include "drawing.h"
#include "map/geography.h"
#include "map/sea.h"
#include "parallel.h"

namespace {

using std::filesystem::path;

constexpr double pixelsPerUnit = 0.75;
constexpr int pixelWidth = mapWidth * pixelsPerUnit, pixelHeight = mapHeight * pixelsPerUnit;
// Neither side a power of two, so that the title's pictures all sample as one kind of texture (see the title photos).
constexpr int titleWidth = 1040, titleHeight = 1280;
constexpr double titleWest = -60, titleNorth = 70;

constexpr uint32_t white = 0xffffff, deepSea = 0x1d4e6b, shore = 0xfdf6e0;
constexpr int graticuleDegrees = 15;
constexpr double climateLayerAlpha = 0.42;
constexpr double landThickness = 5;  // The land lies on the sea like a piece of card.

// Takes [longitude, latitude] and ignores further elements, so a climate patch with its radii
// behind them can be passed whole.
Point Position(const YAML::Node& degrees) {
    return Project(degrees[0].as<double>(), degrees[1].as<double>());
}

/// An oval pushed about by noise, so that it passes for something that has grown.
Polyline RaggedOval(Point centre, Point radii) {
    constexpr int corners = 720;
    Polyline oval;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        const Point point = centre + radii * Point{std::cos(angle), std::sin(angle)};
        Point push{0, 0};
        for (const double wavelength : {260.0, 90.0}) {
            // The push depends only on where the point lies, so every bake gives the same shape.
            // The offset of 40.5 reads the noise elsewhere for y, or x and y would be pushed
            // alike. The noise is scaled by 0.2 * 260 = 52 units for the broad bends and by 18 for
            // the small ones.
            const glm::vec2 at = point / wavelength;
            push += 0.2 * wavelength * Point{glm::perlin(at), glm::perlin(at + 40.5f)};
        }
        oval.push_back(point + push);
    }
    return oval;
}

/// Draws the map's layers in map units, one over the other.
class MapPainter {
public:
    explicit MapPainter(std::vector<Polyline> coastRings)
        : coasts(std::move(coastRings)), land(LandMask()), canvas(PaintSea(land)) {
        cairo_scale(canvas.Context(), pixelsPerUnit, pixelsPerUnit);
    }

    void PaintGraticule();
    void PaintLand(const YAML::Node& description);
    void KeepClearOf(const YAML::Node& landmarks);
    void Scatter(const YAML::Node& scenery, const path& folder);
    void PaintRoutes(const YAML::Node& routes);
    void PaintLandmarks(const YAML::Node& landmarks, const path& folder, const path& modules);

    const Canvas& Result() const { return canvas; }

private:
    void TraceCoasts(Canvas& target) const;
    Raster LandMask() const;
    bool IsLand(Point point) const;
    void PaintClimate(const YAML::Node& climate);
    void Stamp(const Canvas& picture, Point centre, double width);

    // The order of these members matters: the mask is drawn from the coasts and the sea from the
    // mask, and members are built in the order of their declaration.
    std::vector<Polyline> coasts;
    Raster land;
    Canvas canvas;
    // Centres of the landmarks and of all scenery so far, shared by every call of Scatter.
    Polyline taken;
};

void MapPainter::TraceCoasts(Canvas& target) const {
    // With this rule a lake's ring inside a land ring becomes a hole, whichever way the two run.
    cairo_set_fill_rule(target.Context(), CAIRO_FILL_RULE_EVEN_ODD);
    for (const Polyline& coast : coasts) target.Trace(coast);
}

Raster MapPainter::LandMask() const {
    Canvas mask(pixelWidth, pixelHeight);
    cairo_scale(mask.Context(), pixelsPerUnit, pixelsPerUnit);
    TraceCoasts(mask);
    cairo_fill(mask.Context());
    return mask.ToRaster();
}

// Any trace of land in a pixel counts, so the smoothed rim of a coast is land. Points off the map
// count as sea.
bool MapPainter::IsLand(Point point) const {
    const int x = point.x * pixelsPerUnit, y = point.y * pixelsPerUnit;
    return x >= 0 && x < land.width && y >= 0 && y < land.height && land.At(x, y).a > 0;
}

void MapPainter::PaintGraticule() {
    // The map begins at 170 west, so -165 is its first multiple of 15 and 180 its last. Parallels
    // are drawn from -75 to 75 only.
    for (int degrees = -165; degrees <= 180; degrees += graticuleDegrees) {
        canvas.Trace({{Project(degrees, 0).x, 0}, {Project(degrees, 0).x, mapHeight}});
        if (std::abs(degrees) < 90) canvas.Trace({{0, Project(0, degrees).y}, {mapWidth, Project(0, degrees).y}});
    }
    // All lines are stroked as one path, so that the crossings come out no brighter than the rest.
    canvas.SetColor(white, 0.17);
    cairo_set_line_width(canvas.Context(), 2);
    cairo_stroke(canvas.Context());
}

/// A climate's colour in thin layers, each smaller than the one below, like the shelves of the sea.
void MapPainter::PaintClimate(const YAML::Node& climate) {
    for (const double size : {0.92, 0.74, 0.55}) {
        // A patch is [longitude, latitude, radius across, radius down], with the radii in map
        // units. Where all three layers lie, the colour covers 1 - 0.58^3, about 80 percent.
        for (const auto& patch : climate["patches"]) {
            canvas.Trace(RaggedOval(Position(patch), size * Point{patch[2].as<double>(), patch[3].as<double>()}));
        }
        canvas.SetColor(climate["color"].as<uint32_t>(), climateLayerAlpha);
        // All ovals run the same way round, so overlapping patches merge under this rule. The
        // even-odd rule would leave holes between them.
        cairo_set_fill_rule(canvas.Context(), CAIRO_FILL_RULE_WINDING);
        cairo_fill(canvas.Context());
    }
}

void MapPainter::PaintLand(const YAML::Node& description) {
    cairo_t* cairo = canvas.Context();
    cairo_save(cairo);
    // The land's shadow, moved to the right and down. The restore below undoes the shift before
    // the land itself is traced.
    cairo_translate(cairo, landThickness / 3, landThickness);
    TraceCoasts(canvas);
    canvas.SetColor(deepSea, 0.3);
    cairo_fill(cairo);
    cairo_restore(cairo);

    // Ground and climates are painted over a whole layer of their own, which then fills the
    // coasts' outline. Patches may therefore reach across the shore without tinting the sea.
    cairo_push_group(cairo);
    canvas.SetColor(description["ground"].as<uint32_t>());
    cairo_paint(cairo);
    for (const auto& climate : description["climates"]) PaintClimate(climate);
    cairo_pop_group_to_source(cairo);
    TraceCoasts(canvas);
    // The path is kept for the shore line, which is stroked afterwards so that the fill does not
    // hide its inner half.
    cairo_fill_preserve(cairo);
    canvas.SetColor(shore);
    cairo_set_line_width(cairo, 2.4);
    cairo_stroke(cairo);
}

void MapPainter::Stamp(const Canvas& picture, Point centre, double width) {
    const double height = width * picture.Height() / picture.Width();
    canvas.Draw(picture, centre.x - width / 2, centre.y - height / 2, width, height);
}

void MapPainter::KeepClearOf(const YAML::Node& landmarks) {
    for (const auto& landmark : landmarks) taken.push_back(Position(landmark["at"]));
}

/// Strews a drawing about lines of [longitude, latitude], wherever it finds room on its own kind of ground.
void MapPainter::Scatter(const YAML::Node& scenery, const path& folder) {
    const Drawing drawing = Drawing::FromFile(folder / (scenery["drawing"].as<std::string>() + ".svg"));
    const double spread = scenery["spread"].as<double>(), spacing = scenery["spacing"].as<double>();
    const bool onLand = !scenery["afloat"].as<bool>(false);
    // Always starts from the same seed, so an unchanged description gives the same scenery in each
    // bake.
    std::mt19937 engine;
    const auto wobble = [&] { return 2.0 * engine() / engine.max() - 1; };
    // A spot fits if the four corners of the drawing about it are all on the wanted ground and no
    // taken place is nearer than the spacing.
    const auto fits = [&](Point spot) {
        const Point half = Point{drawing.width, drawing.height} / 2.0;
        for (const Point corner : {half, -half, Point{half.x, -half.y}, Point{-half.x, half.y}}) {
            if (IsLand(spot + corner) != onLand) return false;
        }
        return std::ranges::none_of(taken, [&](Point other) { return distance(spot, other) < spacing; });
    };

    const size_t first = taken.size();
    for (const auto& line : scenery["along"]) {
        for (size_t i = 1; i < line.size(); ++i) {
            const Point from = Position(line[i - 1]), to = Position(line[i]);
            // Tries four spots per spacing and leaves it to `fits` to drop the crowded ones. The
            // spacing must be above zero, or the loop would not advance. Where both ends coincide
            // it does not run, so no zero vector is normalized.
            for (double way = 0; way < distance(from, to); way += spacing / 4) {
                const Point spot = from + way * normalize(to - from) + spread * Point{wobble(), wobble()};
                if (fits(spot)) taken.push_back(spot);
            }
        }
    }

    Polyline farthestFirst(taken.begin() + first, taken.end());
    // Spots lower on the map are stamped later and so overlap those behind them.
    std::ranges::sort(farthestFirst, {}, [](Point spot) { return spot.y; });
    // Rendered once, at twice the size, and shrunk by each stamp: widths vary from 0.82 to 1.18 of
    // the drawing's own.
    const Canvas picture = drawing.Render(2 * drawing.width, 2 * drawing.height);
    for (const Point spot : farthestFirst) Stamp(picture, spot, drawing.width * (1 + 0.18 * wobble()));
}

void MapPainter::PaintRoutes(const YAML::Node& routes) {
    cairo_t* cairo = canvas.Context();
    for (const auto& route : routes) {
        // A route is four positions: its start, the two control points that bend it, and its end.
        const Point from = Position(route[0]), first = Position(route[1]);
        const Point second = Position(route[2]), to = Position(route[3]);
        cairo_move_to(cairo, from.x, from.y);
        cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y);
    }
    constexpr double dashes[] = {10, 15};
    cairo_save(cairo);
    cairo_set_dash(cairo, dashes, std::size(dashes), 0);
    cairo_set_line_width(cairo, 4);
    canvas.SetColor(white, 0.55);
    cairo_stroke(cairo);
    cairo_restore(cairo);
}

void MapPainter::PaintLandmarks(const YAML::Node& landmarks, const path& folder, const path& modules) {
    std::vector<Drawing> drawings;
    for (const auto& landmark : landmarks) {
        drawings.push_back(
            landmark["emoji"] ? Drawing::Emoji(modules, landmark["emoji"].as<std::string>(), landmark["size"].as<int>())
                              : Drawing::FromFile(folder / (landmark["drawing"].as<std::string>() + ".svg")));
    }
    // Each worker fills only its own slot. Stamping waits until all are done, because it shares
    // one canvas and the list's order decides which landmark lies on top.
    std::vector<std::optional<Canvas>> pictures(drawings.size());
    ParallelFor(drawings.size(),
                [&](size_t i) { pictures[i] = drawings[i].Render(drawings[i].width, drawings[i].height); });
    for (size_t i = 0; i < drawings.size(); ++i) Stamp(*pictures[i], Position(landmarks[i]["at"]), drawings[i].width);
}

}  // namespace

void BakeWorldMap(const path& description, const path& modules, const path& package) {
    const YAML::Node world = YAML::LoadFile(description);
    MapPainter painter(ReadCoasts(modules / "world-atlas/land-50m.json"));
    painter.PaintGraticule();
    painter.PaintLand(world["land"]);
    painter.KeepClearOf(world["landmarks"]);
    for (const auto& scenery : world["scenery"]) painter.Scatter(scenery, description.parent_path());

    Canvas title(titleWidth, titleHeight);
    // Whole pixels, so that the cut copies the map's pixels one to one instead of blending
    // neighbours.
    const Point corner = glm::round(Project(titleWest, titleNorth) * pixelsPerUnit);
    title.Draw(painter.Result(), -corner.x, -corner.y, pixelWidth, pixelHeight);
    WriteJpeg(title.ToRaster(), package / "images/title-map.jpg");

    painter.PaintRoutes(world["routes"]);
    painter.PaintLandmarks(world["landmarks"], description.parent_path(), modules);
    WriteJpeg(painter.Result().ToRaster(), package / "images/world-map.jpg");
}
