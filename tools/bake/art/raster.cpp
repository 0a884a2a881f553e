/*
 * Prepares finished pictures for use as textures and encodes them as PNG or JPEG. Both writers
 * compress the whole picture in memory and then hand the bytes over to be written in one go. PNG
 * keeps the alpha where a picture needs it, while JPEG drops it.
 */
#include "raster.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE.
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "file_io.h"

namespace {

constexpr int bleedPixels = 4;  // The reach of a filtered sample in the smallest mip level.
constexpr int jpegQuality = 90;

// Alpha is dropped, not blended: a half transparent pixel keeps its stored colour in full.
std::vector<uint8_t> WithoutAlpha(const Raster& raster) {
    std::vector<uint8_t> bytes;
    bytes.reserve(raster.pixels.size() * 3);
    for (const Pixel& pixel : raster.pixels) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
    return bytes;
}

}  // namespace

bool Raster::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Each pass spreads colour one pixel further into the fully transparent area, diagonals included.
// Alpha stays 0 there, so the picture looks the same until a filter mixes neighbouring pixels.
void BleedColors(Raster& raster) {
    std::vector<uint8_t> colored(raster.pixels.size());
    std::ranges::transform(raster.pixels, colored.begin(), [](Pixel pixel) { return pixel.a > 0; });
    for (int pass = 0; pass < bleedPixels; ++pass) {
        // Neighbours are judged by the state before the pass. Otherwise a pixel just filled would
        // feed the next one, and a single pass would carry its colour right across the row.
        const std::vector<uint8_t> before = colored;
        for (int y = 0; y < raster.height; ++y) {
            for (int x = 0; x < raster.width; ++x) {
                if (before[y * raster.width + x]) continue;
                for (int v = std::max(y - 1, 0); v <= std::min(y + 1, raster.height - 1); ++v) {
                    for (int u = std::max(x - 1, 0); u <= std::min(x + 1, raster.width - 1); ++u) {
                        if (!before[v * raster.width + u]) continue;
                        const Pixel near = raster.At(u, v);
                        raster.At(x, y) = {near.r, near.g, near.b, 0};
                        colored[y * raster.width + x] = true;
                    }
                }
            }
        }
    }
}

void WritePng(const Raster& raster, const std::filesystem::path& path) {
    // One pixel that is not fully opaque is enough to keep four channels for the whole picture.
    const bool opaque = raster.IsOpaque();
    const std::vector<uint8_t> rgb = opaque ? WithoutAlpha(raster) : std::vector<uint8_t>{};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = raster.width;
    image.height = raster.height;
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows are the quickest to bake and to load.
    const void* pixels = opaque ? static_cast<const void*>(rgb.data()) : raster.pixels.data();

    // An upper bound at first; the encoder replaces it with the length used, to which the buffer
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        throw std::runtime_error(path.string() + ": " + image.message);
    }
    bytes.resize(size);
    WriteFile(path, bytes);
}

void WriteJpeg(const Raster& raster, const std::filesystem::path& path) {
    jpeg_error_mgr errors;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);

    jpeg.image_width = raster.width;
    jpeg.image_height = raster.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    // Must follow jpeg_set_defaults, which would set the coarser colour sampling again.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;  // Drawn art has sharp edges in colour.

    std::vector<uint8_t> rgb = WithoutAlpha(raster);
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < raster.height; ++y) {
        JSAMPROW row = &rgb[static_cast<size_t>(y) * raster.width * 3];
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Flushes the rest of the data; only from here on do `bytes` and `size` describe the complete
    // file.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    const std::string file(reinterpret_cast<const char*>(bytes), size);
    // The library allocated this buffer, but destroying the compressor does not release it.
    std::free(bytes);
    WriteFile(path, file);
}
