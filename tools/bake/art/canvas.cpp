/*
 * Wraps cairo image surfaces for drawing, scaling and exchange with `Raster`. Cairo keeps each
 * pixel as a 32-bit word with colours premultiplied by alpha, while `Raster` holds straight
 * colours, so the conversions happen on the way in and out.
 */
#include "canvas.h"

#include <stdexcept>

Canvas::Canvas(int width, int height) : context(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(surface));
    // The context holds its own reference to the surface. Cairo reports failures through a status
    // instead of a null pointer, so the check below also covers a surface that could not be made.
    cairo_surface_destroy(surface);
    if (const cairo_status_t status = cairo_status(Context())) throw std::runtime_error(cairo_status_to_string(status));
    cairo_set_line_join(Context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(Context(), CAIRO_LINE_CAP_ROUND);
}

Canvas::Canvas(const Raster& opaque) : Canvas(opaque.width, opaque.height) {
    auto* words = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()));
    // Full alpha makes premultiplied and straight colours equal; the source's own alpha is
    // ignored. Rows follow each other without gaps, as ARGB32 rows need no filling.
    for (const Pixel& pixel : opaque.pixels) *words++ = 0xff000000 | pixel.r << 16 | pixel.g << 8 | pixel.b;
    cairo_surface_mark_dirty(Surface());
}

void Canvas::Trace(const Polyline& line) {
    // Keeps the first point from being joined to the line traced before.
    cairo_new_sub_path(Context());
    for (const Point point : line) cairo_line_to(Context(), point.x, point.y);
}

void Canvas::SetColor(uint32_t rgb, double alpha) {
    cairo_set_source_rgba(Context(), (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

void Canvas::Draw(const Canvas& source, double x, double y, double width, double height, double alpha) {
    cairo_t* cairo = Context();
    cairo_save(cairo);
    cairo_rectangle(cairo, x, y, width, height);
    cairo_clip(cairo);
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, width / source.Width(), height / source.Height());
    cairo_set_source_surface(cairo, source.Surface(), 0, 0);
    // Repeats the edge pixels, so that scaling does not blend the rim with transparency. The clip
    // above is what stops them at the rectangle.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

Canvas Canvas::Resized(int width, int height) const {
    Canvas resized(width, height);
    resized.Draw(*this, 0, 0, width, height);
    return resized;
}

Raster Canvas::ToRaster() const {
    cairo_surface_flush(Surface());
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface()));
    Raster raster(Width(), Height());
    for (Pixel& pixel : raster.pixels) {
        const uint32_t word = *words++;
        const uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        // Divides by alpha with rounding: red 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
        // Alpha 0 was skipped, as it would divide by zero.
        const auto straight = [&](int shift) { return uint8_t(((word >> shift & 255) * 255 + alpha / 2) / alpha); };
        pixel = {straight(16), straight(8), straight(0), uint8_t(alpha)};
    }
    return raster;
}
