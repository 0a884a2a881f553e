/*
 * Draws cards, lettering, SVG illustrations and photos with cairo on a square pixel surface. The
 * constructor scales the pen, so that callers work in units of SIDE whatever the pixel size. The
 * methods share that one pen and its state: DrawText fills with the colour set last, and DrawCard
 * leaves the colour white. ToPhoto copies the finished pixels out.
 */
#include "sheet.h"

#include <cairo-ft.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace {

/// Loaded once and kept to the end, because cairo's glyph cache outlives every sheet.
cairo_font_face_t* Lettering(const std::filesystem::path& artPackages) {
    // The folder given at the first successful call decides the font for the whole run. FreeType
    // returns zero on success, and after a throw the next call tries again.
    static cairo_font_face_t* const lettering = [&] {
        const auto file = artPackages / "@expo-google-fonts/nunito/800ExtraBold/Nunito_800ExtraBold.ttf";
        FT_Library library;
        FT_Face face;
        if (FT_Init_FreeType(&library) || FT_New_Face(library, file.c_str(), 0, &face)) {
            throw std::runtime_error("cannot read " + file.string());
        }
        // The cairo face goes on using the FreeType face, so neither that nor the library is
        // released here.
        return cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    }();
    return lettering;
}

/// Calls `visit` with each pixel of the surface and the red, green and blue of the equally large photo.
template <class Visit>
void PairPixels(cairo_surface_t* surface, const Photo& photo, Visit visit) {
    const int channels = gdk_pixbuf_get_n_channels(photo.get());
    const int width = cairo_image_surface_get_width(surface);
    // Cairo needs this flush before its pixels are touched directly, and the dirty mark
    // afterwards, or it may work from stale content.
    cairo_surface_flush(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y) {
        // Rows can be padded, so each one is found by its stride and not by its width.
        auto* words =
            reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface) +
                                        static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface));
        guchar* bytes =
            gdk_pixbuf_get_pixels(photo.get()) + static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(photo.get());
        for (int x = 0; x < width; ++x) visit(words[x], bytes + static_cast<std::ptrdiff_t>(x) * channels);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Sheet::Sheet(int pixels, std::filesystem::path artPackages)
    : pixels(pixels),
      artPackages(std::move(artPackages)),
      surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels, pixels)),
      pen(cairo_create(surface)) {
    // On a sheet of 512 pixels, one unit becomes 0.512 of a pixel.
    cairo_scale(pen, pixels / SIDE, pixels / SIDE);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    SetColour(PAPER);
    cairo_paint(pen);
}

Sheet::~Sheet() {
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
}

void Sheet::SetColour(unsigned rgb, double alpha) {
    // 0x1D4E6B gives 29, 78 and 107 out of 255. The red part is not masked, so rgb must fit in 24
    // bits.
    cairo_set_source_rgba(pen, (rgb >> 16) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// The outline is called twice, first shifted down for the shadow, so it must trace the same path
// both times.
void Sheet::DrawCard(const std::function<void()>& outline) {
    constexpr double SHADOW_DROP = 4, SHADOW_WIDTH = 24, SHADOW_STEP = 3, SHADOW_STEP_ALPHA = 0.035;
    cairo_save(pen);
    cairo_translate(pen, 0, SHADOW_DROP);
    outline();
    SetColour(INK, SHADOW_STEP_ALPHA);
    // Eight strokes, from 24 down to 3 wide, lie over one another. At the edge they add up to
    // about 25 per cent ink, and 12 units out a single one of 3.5 per cent remains.
    for (double width = SHADOW_WIDTH; width > 0; width -= SHADOW_STEP) {
        cairo_set_line_width(pen, width);
        cairo_stroke_preserve(pen);
    }
    // The path is not part of what cairo_restore brings back, so without this the white fill would
    // take in the shadow's outline too.
    cairo_new_path(pen);
    cairo_restore(pen);

    outline();
    SetColour(WHITE);
    cairo_fill(pen);
}

void Sheet::DrawText(const std::string& text, double x, double y, double size) {
    cairo_set_font_face(pen, Lettering(artPackages));
    cairo_set_font_size(pen, size);
    cairo_text_extents_t box;
    cairo_text_extents(pen, text.c_str(), &box);
    // Centres the visible ink, not the advance width: with x = 500, a bearing of 2 and a width of
    // 100, the pen starts at 448 and the ink covers 450 to 550.
    cairo_move_to(pen, x - box.x_bearing - box.width / 2, y - box.y_bearing - box.height / 2);
    cairo_text_path(pen, text.c_str());
    cairo_fill(pen);
}

void Sheet::DrawIllustration(const std::string& name, double x, double y, double side) {
    const auto file = artPackages / "fluentui-emoji/icons/modern" / (name + ".svg");
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> drawing(rsvg_handle_new_from_file(file.c_str(), &error));
    ThrowIfFailed(error);
    const RsvgRectangle area{x, y, side, side};
    rsvg_handle_render_document(drawing.get(), pen, &area, &error);
    ThrowIfFailed(error);
}

void Sheet::DrawPhoto(const Photo& square, double x, double y, double side) {
    // The photo is scaled to whole device pixels first: a side of 400 on 1024 pixels is 409.6, cut
    // to 409. The scale of 400 / 409 below then makes it fill the 400 units exactly. The side must
    // cover at least one pixel, because size is a divisor.
    const int size = static_cast<int>(side * pixels / SIDE);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size, size);
    PairPixels(copy, Scaled(square, size),
               [](uint32_t& word, const guchar* rgb) { word = rgb[0] << 16 | rgb[1] << 8 | rgb[2]; });
    cairo_save(pen);
    cairo_translate(pen, x, y);
    cairo_scale(pen, side / size, side / size);
    cairo_set_source_surface(pen, copy, 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
    cairo_surface_destroy(copy);
}

Photo Sheet::ToPhoto() const {
    Photo photo(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, pixels, pixels));
    // An RGB24 word holds red in bits 16 to 23, then green, then blue; storing it in a byte drops
    // the higher bits, so 0xFF8000 becomes 255, 128, 0.
    PairPixels(surface, photo, [](uint32_t word, guchar* rgb) {
        rgb[0] = word >> 16;
        rgb[1] = word >> 8;
        rgb[2] = word;
    });
    return photo;
}
