// Opaque pictures: loading, cropping, scaling and JPEG encoding.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <memory>
#include <string>

#include "recipe.h"

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

using Photo = GObjectPtr<GdkPixbuf>;

/// The crop of an upright source, at the source's own resolution. A crop that juts out is moved inside.
Photo LoadSquare(const std::filesystem::path& source, Crop crop);

Photo Scaled(const Photo& square, int pixels);

std::string EncodeJpeg(const Photo& photo);

/// Throws what a GLib call reported, if it reported anything.
void ThrowIfFailed(GError* error);
