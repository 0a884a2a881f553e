/*
 * Checks textures and materials as the rest of the renderer sees them: their version numbers,
 * compression, the refusal of bad input, and loading in the background. The load tests run a
 * Platform whose workers do the decoding, and a result appears only once the test runs the work
 * that Poll hands back.
 */
#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/texture_load.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

Bitmap Solid(int width, int height, std::array<std::uint8_t, 4> rgba) {
    Bitmap bitmap{width, height, false, {}};
    for (int i = 0; i < width * height; ++i) bitmap.pixels.insert(bitmap.pixels.end(), rgba.begin(), rgba.end());
    return bitmap;
}

TEST(Texture, VersionsDifferBetweenTexturesAndChangeWithEveryChange) {
    const auto first = Texture::CreateGrey(4, 4);
    const auto second = Texture::CreateGrey(4, 4);
    // Equal in size and content, yet the versions differ, so a version alone tells two textures
    // apart.
    EXPECT_NE(first->Version(), second->Version());
    const auto before = first->Version();
    const std::uint8_t ink[2] = {10, 20};
    first->Patch(1, 2, 2, 1, ink, 2);
    EXPECT_NE(first->Version(), before);
    EXPECT_NE(first->Version(), second->Version());
    // From (3, 3) a 2 by 2 patch would reach column and row 5 of 4. It has to be refused before
    // any pixel is read, since `ink` holds two bytes and not four.
    EXPECT_THROW(first->Patch(3, 3, 2, 2, ink, 2), std::out_of_range);

    Material material({"sprite"});
    const auto materialBefore = material.Version();
    material.SetFloat("_BlurSize", 2);
    EXPECT_NE(material.Version(), materialBefore);
    EXPECT_EQ(material.GetFloat("_BlurSize"), 2);
    EXPECT_EQ(material.GetFloat("_Unset"), 0);
}

TEST(Texture, OnlyAnOpaquePictureIsCompressed) {
    const auto opaque = Texture::Create(Solid(8, 8, {200, 100, 50, 255}));
    const auto before = opaque->Version();
    opaque->Compress();
    EXPECT_TRUE(opaque->IsCompressed());
    EXPECT_NE(opaque->Version(), before);

    const auto seeThrough = Texture::Create(Solid(8, 8, {200, 100, 50, 128}));
    seeThrough->Compress();
    EXPECT_FALSE(seeThrough->IsCompressed());
}

TEST(Texture, APictureWithoutPixelsIsRefused) {
    EXPECT_THROW(Texture::Create(Bitmap{4, 4, false, {}}), std::invalid_argument);
}

class TextureLoadTest : public ::testing::Test {
protected:
    /// Lets the workers finish and runs what they handed back.
    void Settle() {
        // Waiting comes first, so that Poll finds the work of every load already queued.
        platform.WaitUntilIdle();
        for (const auto& work : platform.Poll(0)) work();
    }

    // Declared before the platform, which takes its path when constructed and is destroyed first.
    TempDir data;
    Platform platform{PlatformOptions{.dataDir = data.Path(), .unattended = true}};
};

TEST_F(TextureLoadTest, APictureIsDecodedOnAWorkerAndHandedBackOnTheMainThread) {
    TextureLoad load = TextureLoad::FromBytes(EncodePng(Solid(6, 3, {1, 2, 3, 255})));
    // Holds even if the worker has already finished, because the hand-over waits for Settle.
    EXPECT_FALSE(load.IsDone());
    Settle();
    ASSERT_TRUE(load.IsDone());
    ASSERT_TRUE(load.Result());
    EXPECT_EQ(load.Result()->Width(), 6);
    EXPECT_EQ(load.Result()->Height(), 3);
    EXPECT_TRUE(load.Error().empty());
}

TEST_F(TextureLoadTest, BytesThatAreNoPictureEndInAnError) {
    TextureLoad load = TextureLoad::FromBytes("not a picture");
    TextureLoad missing = TextureLoad::FromFile(data.Path() / "missing.png");
    Settle();
    // A failed load is done as well: callers must look at Result, not just at IsDone.
    ASSERT_TRUE(load.IsDone());
    EXPECT_FALSE(load.Result());
    EXPECT_FALSE(load.Error().empty());
    ASSERT_TRUE(missing.IsDone());
    EXPECT_FALSE(missing.Result());
}

}  // namespace
