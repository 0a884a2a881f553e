// PNG in and out.

#include <png.h>

#include "platform/detail/image_codecs.h"

namespace {

// The library refuses a structure whose version is not set. The destructor frees what a read has
// allocated, also when `Check` throws halfway.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw ImageError(std::string("PNG: ") + message);
    }
};

/// The library's simple interface keeps the chunks to itself. Each is a length, a type, the content and a checksum.
std::string FindExif(std::string_view bytes) {
    constexpr std::size_t SIGNATURE_BYTES = 8;
    constexpr std::size_t FIELD_BYTES = 4;
    // The three fixed fields take 12 bytes and must fit before any is read. A first chunk with 13
    // bytes of content starts at 8, so the next one starts at 33.
    for (std::size_t at = SIGNATURE_BYTES; at + 3 * FIELD_BYTES <= bytes.size();) {
        const std::size_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(&bytes[at]));
        if (bytes.substr(at + FIELD_BYTES, FIELD_BYTES) == "eXIf") {
            // `substr` stops at the end of the data if the length claims more.
            return std::string(EXIF_HEADER).append(bytes.substr(at + 2 * FIELD_BYTES, length));
        }
        at += length + 3 * FIELD_BYTES;
    }
    return {};
}

}  // namespace

StoredImage DecodePng(std::string_view bytes) {
    PngImage png;
    png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    // Must come before the format is overwritten below, as only now does it describe the file.
    StoredImage image{.bitmap = {.opaque = !(png.format & PNG_FORMAT_FLAG_ALPHA)}, .exif = FindExif(bytes)};
    Allocate(image.bitmap, png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    png.Check(png_image_finish_read(&png, nullptr, image.bitmap.pixels.data(), 0, nullptr));
    return image;
}

std::string EncodePng(const Bitmap& bitmap) {
    CheckEncodable(bitmap);
    PngImage png;
    png.width = bitmap.width;
    png.height = bitmap.height;
    png.format = PNG_FORMAT_RGBA;
    // An upper bound; the write replaces it with the true size, to which the text is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    png.Check(png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr));
    bytes.resize(size);
    return bytes;
}
