/*
 * Holds a picture in memory until it is drawn, then moves it to the graphics card. `Create`
 * premultiplies the pixels and builds the smaller levels, and `Compress` may then pack them into
 * 16 bits; neither needs a context. `Bind` goes through `GlName`, which calls `Upload` when the
 * current context has no name for the texture or grey patches are waiting. `Upload` empties
 * `levels` and `patches`, so the pixels are sent once. `MarkChanged` gives a new version when
 * `Compress` or `Patch` alters the content.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/render/gl_context.h"
#include "engine/render/halved_level.h"
#include "engine/render/versions.h"

namespace {

constexpr int RGBA_BYTES = 4;
constexpr int RGB565_BYTES = 2;
constexpr int OPAQUE_ALPHA = 255;
/// How many rows of zeros clear a new grey texture at a time.
constexpr int CLEARED_ROWS = 64;

// The loops over every pixel walk pointers: with checked indexing, in the build with the sanitizers, they took most
// of the time that opening a screen of pictures took there.

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> pixels) {
    // Rounded down to whole pixels, so that the pointer meets the end exactly.
    std::uint8_t* const end = pixels.data() + pixels.size() / RGBA_BYTES * RGBA_BYTES;
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += RGBA_BYTES) {
        const unsigned alpha = pixel[3];
        if (alpha == OPAQUE_ALPHA) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 is 25727 / 255, which gives
        // 100. At alpha 0 each colour becomes 0.
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
    }
    return pixels;
}

bool AllOpaque(const std::vector<std::uint8_t>& pixels) {
    const std::uint8_t* const end = pixels.data() + pixels.size() / RGBA_BYTES * RGBA_BYTES;
    for (const std::uint8_t* pixel = pixels.data(); pixel != end; pixel += RGBA_BYTES) {
        if (pixel[3] != OPAQUE_ALPHA) return false;
    }
    return true;
}

int LevelSide(int side, int level) {
    // A long, thin picture reaches 1 on its short side first and stays there: 100 by 6 at level 3
    // is 12 by 1, not 12 by 0.
    return std::max(1, side >> level);
}

/// Each channel's bits in a 5-6-5 pixel, rounded, so that a mid grey stays mid grey.
struct Rgb565Tables {
    std::array<std::uint16_t, 256> red{};
    std::array<std::uint16_t, 256> green{};
    std::array<std::uint16_t, 256> blue{};

    Rgb565Tables() {
        for (unsigned value = 0; value < 256; ++value) {
            // The division comes before the shift. A grey of 128 becomes 16 of 31 in red and blue
            // and 32 of 63 in green.
            red[value] = static_cast<std::uint16_t>((value * 31u + 127) / 255 << 11);
            green[value] = static_cast<std::uint16_t>((value * 63u + 127) / 255 << 5);
            blue[value] = static_cast<std::uint16_t>((value * 31u + 127) / 255);
        }
    }
};

std::vector<std::uint8_t> ToRgb565(const std::vector<std::uint8_t>& rgba) {
    static const Rgb565Tables tables;
    const std::uint16_t* const red = tables.red.data();
    const std::uint16_t* const green = tables.green.data();
    const std::uint16_t* const blue = tables.blue.data();
    std::vector<std::uint8_t> packed(rgba.size() / RGBA_BYTES * RGB565_BYTES);
    const std::uint8_t* in = rgba.data();
    std::uint8_t* const end = packed.data() + packed.size();
    for (std::uint8_t* out = packed.data(); out != end; out += RGB565_BYTES, in += RGBA_BYTES) {
        const auto value = static_cast<std::uint16_t>(red[in[0]] | green[in[1]] | blue[in[2]]);
        // Low byte first, as a little-endian machine reads the 16-bit values that `Upload` hands
        // to GL. Pure red is 0xf800, stored as 0x00, 0xf8.
        out[0] = static_cast<std::uint8_t>(value & 0xff);
        out[1] = static_cast<std::uint8_t>(value >> 8);
    }
    return packed;
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(Bitmap bitmap, int levels) {
    // Later loops and the upload trust the buffer to match the size. The cast makes the product a
    // `size_t`, so large sides do not overflow an `int`.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * RGBA_BYTES) {
        throw std::invalid_argument("A texture needs a picture with pixels");
    }
    std::shared_ptr<Texture> texture(new Texture(bitmap.width, bitmap.height, Format::Rgba));
    // Settled before the next statement moves the pixels away.
    texture->opaque = bitmap.opaque || AllOpaque(bitmap.pixels);
    // An opaque picture is its own premultiplied form.
    texture->levels.push_back(texture->opaque ? std::move(bitmap.pixels) : Premultiplied(std::move(bitmap.pixels)));
    for (int level = 1; level < levels; ++level) {
        // The size of the level before, which is the one being halved. An 8 by 4 picture gets 4 by
        // 2, 2 by 1 and 1 by 1, then stops with four levels even when six were asked for.
        const int width = LevelSide(texture->width, level - 1);
        const int height = LevelSide(texture->height, level - 1);
        if (width == 1 && height == 1) break;
        texture->levels.push_back(HalvedLevel(texture->levels.back(), width, height));
    }
    return texture;
}

std::shared_ptr<Texture> Texture::CreateGrey(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A grey texture needs a size");
    return std::shared_ptr<Texture>(new Texture(width, height, Format::Grey));
}

Texture::Texture(int pixelsWide, int pixelsHigh, Format pixelFormat)
    : width(pixelsWide), height(pixelsHigh), format(pixelFormat), version(NextVersion()) {}

Texture::~Texture() {
    if (glName != 0 && glContext == GlContext::Current()) glDeleteTextures(1, &glName);
}

void Texture::Compress() {
    // Alpha has no place in 5-6-5, so only opaque pictures qualify. `levels` is empty once the
    // picture was uploaded, and then there is nothing left to convert.
    if (format != Format::Rgba || !opaque || levels.empty()) return;
    for (auto& level : levels) level = ToRgb565(level);
    format = Format::Rgb565;
    MarkChanged();
}

void Texture::Patch(int x, int y, int patchWidth, int patchHeight, const std::uint8_t* grey, int stride) {
    if (format != Format::Grey || x < 0 || y < 0 || patchWidth < 0 || patchHeight < 0 || x + patchWidth > width ||
        y + patchHeight > height) {
        throw std::out_of_range("A patch must lie on a grey texture");
    }
    // An empty patch changes nothing, so the version stays as it is.
    if (patchWidth == 0 || patchHeight == 0) return;
    GreyPatch& patch = patches.emplace_back(GreyPatch{x, y, patchWidth, patchHeight, {}});
    patch.pixels.resize(static_cast<std::size_t>(patchWidth) * patchHeight);
    for (int row = 0; row < patchHeight; ++row) {
        // `stride` is the distance in bytes between source rows and may exceed the patch's width;
        // the copy is packed without gaps, as `Upload` expects.
        std::copy_n(grey + static_cast<std::ptrdiff_t>(row) * stride, patchWidth,
                    patch.pixels.begin() + static_cast<std::ptrdiff_t>(row) * patchWidth);
    }
    MarkChanged();
}

bool Texture::Lost() const {
    // With no GL name yet, the patches still wait in memory and nothing is lost. Ask before the
    // next `Bind`: `GlName` moves the texture to the current context, after which this is false
    // although the old pixels are gone.
    return format == Format::Grey && glName != 0 && glContext != GlContext::Current();
}

void Texture::MarkChanged() {
    version = NextVersion();
}

void Texture::Bind() {
    glBindTexture(GL_TEXTURE_2D, GlName());
}

unsigned Texture::GlName() {
    if (glContext != GlContext::Current()) {
        // The name belonged to a context that has gone; what it held went with it.
        glName = 0;
        glContext = GlContext::Current();
    }
    // A texture that already has a name is sent to again only for its waiting patches.
    if (glName == 0 || !patches.empty()) Upload();
    return glName;
}

void Texture::Upload() {
    const bool fresh = glName == 0;
    if (fresh) {
        glGenTextures(1, &glName);
        glBindTexture(GL_TEXTURE_2D, glName);
        const bool mipmapped = levels.size() > 1;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // GL otherwise expects levels down to 1 by 1 and treats a shorter chain as incomplete when
        // it samples mipmaps. A 1024 by 1024 picture with six levels ends at 32 by 32, so the last
        // level is 5.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, std::max(0, static_cast<int>(levels.size()) - 1));
        if (format == Format::Grey) {
            // A coverage mask reads as premultiplied white, so that the plain sprite shader draws it too.
            for (const GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
            }
        }
    } else {
        glBindTexture(GL_TEXTURE_2D, glName);
    }
    // Rows are packed tightly. With GL's default of 4, a grey row of 5 bytes would be read as 8
    // and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    if (format == Format::Grey) {
        if (fresh) {
            // Cleared, as what lies between patches must read as nothing.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
            // Bands keep the buffer of zeros small for a tall texture. A height of 150 is cleared
            // in bands of 64, 64 and 22 rows.
            const int band = std::min(height, CLEARED_ROWS);
            const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(width) * band, 0);
            for (int row = 0; row < height; row += band) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, width, std::min(band, height - row), GL_RED, GL_UNSIGNED_BYTE,
                                zeros.data());
            }
        }
        // Sent in the order of the `Patch` calls, so where two overlap the later one shows.
        for (const GreyPatch& patch : patches) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                            patch.pixels.data());
        }
        // `GlName` uploads for as long as this list holds anything.
        patches.clear();
        patches.shrink_to_fit();
    } else if (levels.empty()) {
        // Drawn into, never uploaded; a lost context takes its pixels along.
        if (fresh) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            const int levelWidth = LevelSide(width, static_cast<int>(level));
            const int levelHeight = LevelSide(height, static_cast<int>(level));
            if (format == Format::Rgb565) {
                glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGB565, levelWidth, levelHeight, 0, GL_RGB,
                             GL_UNSIGNED_SHORT_5_6_5, levels[level].data());
            } else {
                glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, levelWidth, levelHeight, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, levels[level].data());
            }
            // The driver holds its own copy now, and the next level's copy need not wait beside this one.
            std::vector<std::uint8_t>().swap(levels[level]);
        }
        // The card has them now; a phone has no memory to spare for a second copy.
        levels.clear();
        levels.shrink_to_fit();
    }
    // Pixel storage belongs to the context, not to the texture, so the default is put back for
    // other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}
