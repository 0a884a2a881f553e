/*
 * Bakes a manifest and one small drawing into sprite sheets in a temporary folder, then reads the
 * JSON and PNG back to compare sizes, places and single pixels. Mistakes in a manifest have to
 * surface as errors that carry the line. The packing of rectangles is also tested alone, by
 * counting how often each texel is used.
 */
#include "atlas/atlas.h"

#include <gmock/gmock.h>
#include <png.h>

#include <nlohmann/json.hpp>

#include "atlas/packing.h"
#include "file_io.h"
#include "support/temp_dir.h"

namespace {

Raster ReadPng(const std::filesystem::path& path) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // The first call fills in width and height, which the raster needs, and the format has to be
    // set before the second call writes the pixels. EXPECT is used because ASSERT can't stand in a
    // function that returns a value.
    EXPECT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    Raster raster(image.width, image.height);
    png_image_finish_read(&image, nullptr, raster.pixels.data(), 0, nullptr);
    return raster;
}

class ArtBakeAtlas : public testing::Test {
protected:
    /// The manifest goes with one drawing, `flag`: half-clear red on the left, nothing on the right.
    void Bake(const std::string& manifest) const {
        WriteFile(folder / "flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
                                          <rect width="20" height="20" fill="#f00" opacity=".4"/></svg>)");
        WriteFile(folder / "menu.yaml", manifest);
        BakeAtlas(ReadManifest(folder / "menu.yaml", {folder / "flag.svg"}, NODE_MODULES_DIR), "menu", folder);
    }

    TempDir temp;
    // Initialised from `temp`, so it has to be declared after it.
    const std::filesystem::path folder = temp.Path();
};

TEST_F(ArtBakeAtlas, BothSetsHoldEverySpriteWithStraightAlphaAndPadding) {
    Bake("flag: {border: [1, 2, 3, 4]}\nstop: {glyph: fill/stop, size: 64, resolution: 0.5}");
    // The low set has half the pixels. Sizes and borders stay the same in both, and only `rect`,
    // which counts texels, is divided.
    for (const auto& [set, divisor] : {std::pair{"atlas", 1}, {"atlaslow", 2}}) {
        SCOPED_TRACE(set);
        const auto sprites = nlohmann::json::parse(ReadFile(folder / set / "menu.json")).at("sprites");
        const Raster texture = ReadPng(folder / set / "menu.png");
        EXPECT_EQ(sprites["flag"]["size"].dump(), "[40,20]");
        EXPECT_EQ(sprites["flag"]["border"].dump(), "[1,2,3,4]");
        EXPECT_EQ(sprites["stop"]["size"].dump(), "[64,64]");

        const auto [x, y, width, height] = sprites["flag"]["rect"].get<std::array<int, 4>>();
        EXPECT_EQ(width, 40 / divisor);
        // The padding's corner, diagonally outside the sprite, repeats the edge pixel. Opacity .4
        // gives alpha 0.4 * 255 = 102, while red stays 255 because the alpha is straight, not
        // multiplied in.
        EXPECT_EQ(texture.At(x - atlasPadding, y + height - 1 + atlasPadding), (Pixel{255, 0, 0, 102}));
        // Just inside the empty right half: fully clear, yet still red, so that filtering across
        // the edge blends in no dark fringe.
        EXPECT_EQ(texture.At(x + width / 2 + 1, y), (Pixel{255, 0, 0, 0}));

        const auto stop = sprites["stop"]["rect"].get<std::array<int, 4>>();
        // Size 64 at resolution 0.5 makes 32 texels, and 16 in the low set.
        EXPECT_EQ(stop[2], 32 / divisor);
        EXPECT_EQ(texture.At(stop[0] + stop[2] / 2, stop[1] + stop[3] / 2), (Pixel{255, 255, 255, 255}));
    }
}

TEST_F(ArtBakeAtlas, AMistakeInTheManifestNamesItsLine) {
    for (const std::string line : {"flog: {border: 2}", "flag: {boarder: 2}", "flag: {border: 11}", "flag: 2",
                                   "flag: {emoji: coin}", "flag: {resolution: 0}", "up: {glyph: bold/nothing}"}) {
        EXPECT_THAT([&] { Bake("# A menu.\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("menu.yaml:2: ")))
            << line;
    }
}

TEST(ArtBakePacking, PaddedRectanglesNeitherOverlapNorWasteMuch) {
    std::vector<PixelRect> sizes;
    // Widths run from 5 to 94 and heights from 5 to 74, mixed but the same on each run.
    for (int i = 0; i < 40; ++i) sizes.push_back({0, 0, 5 + i * 37 % 90, 5 + i * 53 % 70});
    const Packing packing = Pack(sizes);
    std::vector<int> uses(packing.width * packing.height);
    for (const PixelRect& rect : packing.rects) {
        // Checked apart, because an x past the right edge would land in the next row of `uses`,
        // where at() sees nothing wrong.
        ASSERT_LE(rect.x + rect.width + atlasPadding, packing.width);
        for (int y = rect.y - atlasPadding; y < rect.y + rect.height + atlasPadding; ++y) {
            for (int x = rect.x - atlasPadding; x < rect.x + rect.width + atlasPadding; ++x) {
                // The count before the increment has to be 0, so a second rectangle on the same
                // texel, padding included, fails.
                ASSERT_EQ(uses.at(y * packing.width + x)++, 0);
            }
        }
    }
    EXPECT_GT(std::ranges::count(uses, 1), 0.75 * uses.size());
    EXPECT_THROW(Pack({{0, 0, 5000, 1}}), std::runtime_error);
}

}  // namespace
