/*
 * Checks that `Utils::CompressTexture` compresses only opaque textures whose width is a multiple
 * of four.
 */
#include <gtest/gtest.h>

#include "ui/utils.h"

namespace {

Bitmap Opaque(int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.opaque = true;
    // Four bytes a pixel, all 200, the alpha too: the `opaque` flag is set by hand and not derived
    // from the pixels.
    bitmap.pixels.assign(static_cast<std::size_t>(width) * height * 4, 200);
    return bitmap;
}

TEST(CompressTextureTest, OnlyAWidthOfWholeBlocksIsCompressed) {
    struct Case {
        int width;
        bool compressed;
    };
    // 1022 and 6 each leave 2 over when divided by 4; the height of 8 always fits.
    for (const Case c : {Case{1024, true}, Case{1022, false}, Case{4, true}, Case{6, false}}) {
        const TexturePtr texture = Texture::Create(Opaque(c.width, 8));
        Utils::CompressTexture(*texture);
        EXPECT_EQ(texture->IsCompressed(), c.compressed) << c.width;
    }
    // The width of 1024 passed above, so the flag alone makes the difference here.
    Bitmap seeThrough = Opaque(1024, 8);
    seeThrough.opaque = false;
    const TexturePtr texture = Texture::Create(seeThrough);
    Utils::CompressTexture(*texture);
    EXPECT_FALSE(texture->IsCompressed()) << "transparent pixels would be lost";
}

}  // namespace
