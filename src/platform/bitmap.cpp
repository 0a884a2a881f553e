/*
 * Turns the bytes of a JPEG or PNG into upright RGBA pixels. `DecodeImage` picks a codec by the
 * leading bytes, reads the orientation from the EXIF data that the codec hands back, and lets
 * `TurnUpright` rearrange the pixels. `Allocate` and `CheckEncodable` serve the codecs: the first
 * bounds the size before memory is reserved for it, the second guards the encoders against a
 * buffer that is too short.
 */
#include "platform/bitmap.h"

#include <fmt/core.h>
#include <libexif/exif-data.h>

#include <cstring>
#include <memory>

#include "platform/detail/image_codecs.h"

namespace {

constexpr std::uint32_t MAX_SIDE = 16384;
// Equals 16384 x 4096, so a picture with one side at its limit may have at most 4096 on the other.
constexpr std::uint32_t MAX_PIXELS = 8192 * 8192;

/// How to walk the stored pixels so as to read the picture upright.
struct Orientation {
    bool transposed = false;
    bool fromRight = false;
    bool fromBottom = false;
    bool operator==(const Orientation&) const = default;
};

Orientation ReadOrientation(std::string_view exif) {
    // Entry `tag - 1` belongs to EXIF orientation `tag`, 1 to 8. Tag 6 gives transposed and from
    // the bottom: a stored 4 x 3 picture becomes 3 x 4, and its upright top left pixel is read
    // from column 0, row 2.
    constexpr Orientation BY_TAG[] = {
        {false, false, false}, {false, true, false}, {false, true, true}, {false, false, true},
        {true, false, false},  {true, false, true},  {true, true, true},  {true, true, false},
    };
    if (exif.empty()) return {};
    const std::unique_ptr<ExifData, decltype(&exif_data_unref)> data(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(exif.data()), exif.size()), exif_data_unref);
    const ExifEntry* entry = data ? exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION) : nullptr;
    // `exif_get_short` reads two bytes, so an entry of another type or a shorter one counts as no
    // orientation.
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->size < sizeof(ExifShort)) return {};
    const ExifShort tag = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return tag >= 1 && tag <= std::size(BY_TAG) ? BY_TAG[tag - 1] : Orientation();
}

Bitmap TurnUpright(Bitmap stored, Orientation orientation) {
    if (orientation == Orientation()) return stored;
    Bitmap upright{.opaque = stored.opaque};
    if (orientation.transposed) {
        Allocate(upright, stored.height, stored.width);
    } else {
        Allocate(upright, stored.width, stored.height);
    }
    std::uint8_t* target = upright.pixels.data();
    for (int y = 0; y < upright.height; ++y) {
        for (int x = 0; x < upright.width; ++x, target += BYTES_PER_PIXEL) {
            int column = orientation.transposed ? y : x;
            int row = orientation.transposed ? x : y;
            // The flips come after the swap of axes and count in stored columns and rows, hence
            // the stored width and height.
            if (orientation.fromRight) column = stored.width - 1 - column;
            if (orientation.fromBottom) row = stored.height - 1 - row;
            std::memcpy(target,
                        &stored.pixels[(static_cast<std::size_t>(row) * stored.width + column) * BYTES_PER_PIXEL],
                        BYTES_PER_PIXEL);
        }
    }
    return upright;
}

StoredImage DecodeByContent(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8\xFF")) return DecodeJpeg(bytes);
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return DecodePng(bytes);
    throw ImageError("Neither a JPEG nor a PNG picture");
}

}  // namespace

void Allocate(Bitmap& bitmap, std::uint32_t width, std::uint32_t height) {
    // The sides are tested first: with both at most 16384 the product is at most 2^28 and cannot
    // wrap in 32 bits. A side of zero passes and gives an empty buffer.
    if (width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS) {
        throw ImageError(fmt::format("A picture of {} x {} pixels is too large", width, height));
    }
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL);
}

void CheckEncodable(const Bitmap& bitmap) {
    // The signs are tested before the product, where a negative side would convert to a huge
    // unsigned number.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != std::size_t{BYTES_PER_PIXEL} * bitmap.width * bitmap.height) {
        throw ImageError("A bitmap's pixels do not match its size");
    }
}

Bitmap DecodeImage(std::string_view bytes) {
    StoredImage image = DecodeByContent(bytes);
    return TurnUpright(std::move(image.bitmap), ReadOrientation(image.exif));
}
