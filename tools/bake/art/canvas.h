#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "point.h"
#include "raster.h"

/// A cairo surface with its context; it starts out clear.
class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(const Raster& opaque);

    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(context.get()); }
    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }

    /// Chooses the colour 0xRRGGBB for what is drawn next.
    void SetColor(uint32_t rgb, double alpha = 1);
    /// Adds a line to the current path.
    void Trace(const Polyline& line);
    /// Draws the whole of another canvas into a rectangle.
    void Draw(const Canvas& source, double x, double y, double width, double height, double alpha = 1);

    Canvas Resized(int width, int height) const;
    Raster ToRaster() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};
