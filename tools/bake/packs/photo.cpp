/*
 * Wraps GdkPixbuf for loading, cropping, scaling and encoding, with GLib errors turned into
 * exceptions.
 */
#include "photo.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* JPEG_QUALITY = "90";

}  // namespace

Photo LoadSquare(const std::filesystem::path& source, Crop crop) {
    GError* error = nullptr;
    const Photo stored(gdk_pixbuf_new_from_file(source.c_str(), &error));
    ThrowIfFailed(error);
    // Turning the picture can swap width and height, so it happens before they are measured.
    const Photo upright(gdk_pixbuf_apply_embedded_orientation(stored.get()));

    const int width = gdk_pixbuf_get_width(upright.get());
    const int height = gdk_pixbuf_get_height(upright.get());
    // The crop's side is a fraction of the shorter edge. For 4000 by 3000 and 0.5 it is 1500
    // pixels; a centreX of 0.1 would start at -350 and is clamped to 0.
    const int side = static_cast<int>(std::min(width, height) * std::min(crop.side, 1.0));
    const auto start = [side](double centre, int length) {
        return std::clamp(static_cast<int>(centre * length) - side / 2, 0, length - side);
    };
    // The result shares the upright picture's pixels and holds its own reference to it.
    return Photo(
        gdk_pixbuf_new_subpixbuf(upright.get(), start(crop.centreX, width), start(crop.centreY, height), side, side));
}

Photo Scaled(const Photo& square, int pixels) {
    return Photo(gdk_pixbuf_scale_simple(square.get(), pixels, pixels, GDK_INTERP_BILINEAR));
}

std::string EncodeJpeg(const Photo& photo) {
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(photo.get(), &buffer, &size, "jpeg", &error, "quality", JPEG_QUALITY, nullptr);
    ThrowIfFailed(error);
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

void ThrowIfFailed(GError* error) {
    if (!error) return;
    // Copies the message before the error that owns it is freed.
    const std::runtime_error failure(error->message);
    g_error_free(error);
    throw failure;
}
