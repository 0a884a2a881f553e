/*
 * Renders vector drawings and writes them as packed atlases or single pictures. For an atlas, each
 * sprite is drawn once at full resolution and scaled down for the low one; the two sets are then
 * packed separately, each into a PNG with a JSON index. Both paths pass through `Finished`, which
 * turns a canvas into a raster and bleeds its colours before anything is written.
 */
#include "atlas/atlas.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "atlas/packing.h"
#include "file_io.h"
#include "parallel.h"

namespace {

// Rounds up, so a side above zero never vanishes: 25 units at 0.5 make 13 pixels.
int Pixels(int units, double resolution) {
    return static_cast<int>(std::ceil(units * resolution));
}

Raster Finished(const Canvas& canvas) {
    Raster raster = canvas.ToRaster();
    BleedColors(raster);
    return raster;
}

/// Copies a sprite to its place, and repeats its outermost pixels across the padding.
void Extrude(const Raster& sprite, const PixelRect& rect, Raster& texture) {
    // Writes outside `rect` and relies on `Pack` leaving that room. A sprite 10 wide at x = 4
    // fills columns 0 to 17, of the 20 that `Pack` reserved.
    for (int y = -atlasPadding; y < rect.height + atlasPadding; ++y) {
        for (int x = -atlasPadding; x < rect.width + atlasPadding; ++x) {
            texture.At(rect.x + x, rect.y + y) =
                sprite.At(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
        }
    }
}

void WriteAtlas(const std::vector<SpriteSource>& sprites, const std::vector<Raster>& rasters,
                const std::filesystem::path& stem) {
    std::vector<PixelRect> sizes;
    sizes.reserve(rasters.size());
    for (const Raster& raster : rasters) sizes.push_back({0, 0, raster.width, raster.height});
    const Packing packing = Pack(sizes);

    Raster texture(packing.width, packing.height);
    auto index = nlohmann::ordered_json::object();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const PixelRect& rect = packing.rects[i];
        Extrude(rasters[i], rect, texture);
        // `rect` is in texture pixels, but `size` and `border` stay in canvas units, so they are
        // the same in the full and the low index.
        index[sprites[i].name] = {{"rect", {rect.x, rect.y, rect.width, rect.height}},
                                  {"size", {sprites[i].drawing.width, sprites[i].drawing.height}},
                                  {"border", sprites[i].border}};
    }
    WritePng(texture, stem.string() + ".png");
    WriteFile(stem.string() + ".json", nlohmann::ordered_json{{"sprites", index}}.dump());
}

}  // namespace

void BakeAtlas(const std::vector<SpriteSource>& sprites, const std::string& tag, const std::filesystem::path& package) {
    std::vector<Raster> full(sprites.size()), half(sprites.size());
    // Each call writes only its own slots in vectors sized beforehand, so the calls need no lock.
    ParallelFor(sprites.size(), [&](size_t i) {
        const Drawing& drawing = sprites[i].drawing;
        const double resolution = sprites[i].resolution;
        const Canvas canvas = drawing.Render(Pixels(drawing.width, resolution), Pixels(drawing.height, resolution));
        full[i] = Finished(canvas);
        half[i] = Finished(canvas.Resized(Pixels(canvas.Width(), 0.5), Pixels(canvas.Height(), 0.5)));
    });
    WriteAtlas(sprites, full, package / "atlas" / tag);
    WriteAtlas(sprites, half, package / "atlaslow" / tag);
}

void BakeImage(const std::filesystem::path& svgFile, const std::filesystem::path& package) {
    const Drawing drawing = Drawing::FromFile(svgFile);
    const Raster raster = Finished(drawing.Render(drawing.width, drawing.height));
    const std::string stem = (package / "images" / svgFile.stem()).string();
    if (raster.IsOpaque()) {
        WriteJpeg(raster, stem + ".jpg");
        // A picture may have changed between opaque and transparent since the last bake. Removing
        // the other format keeps one file per name; if there is none, `remove` does nothing.
        std::filesystem::remove(stem + ".png");
    } else {
        WritePng(raster, stem + ".png");
        std::filesystem::remove(stem + ".jpg");
    }
}
