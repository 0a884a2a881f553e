/*
 * Draws each glyph's distance field at its first request, packs it into a page and remembers where
 * it lies. `Find` is the way in: it first drops everything if a page's texture is lost, then
 * answers from the map or calls `Add`.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace {

/// Between glyphs, so that smoothing at one's edge reads nothing of the next.
constexpr int GLYPH_GAP = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const AtlasGlyph& GlyphAtlas::Find(const FontFace& face, unsigned glyph) {
    if (std::any_of(pages.begin(), pages.end(), [](const Page& page) { return page.texture->Lost(); })) {
        // The pages' pixels went with the graphics context; every glyph is drawn again as it is asked for.
        pages.clear();
        // The entries point at the textures of the pages just dropped, so the two must be cleared
        // together.
        glyphs.clear();
    }
    // A face is known by its address, so it has to outlive its entries here.
    const auto key = std::make_pair(&face, glyph);
    auto found = glyphs.find(key);
    // Empty entries are kept too, so a space is not loaded again at each request.
    if (found == glyphs.end()) found = glyphs.emplace(key, Add(face, glyph)).first;
    return found->second;
}

void GlyphAtlas::AddPage() {
    pages.push_back({Texture::CreateGrey(PAGE_SIZE, PAGE_SIZE), ShelfPacker(PAGE_SIZE, PAGE_SIZE, GLYPH_GAP)});
}

AtlasGlyph GlyphAtlas::Add(const FontFace& face, unsigned glyph) {
    const GlyphDistance distance = face.DrawDistance(glyph);
    if (distance.width == 0 || distance.height == 0) return {};

    std::optional<ShelfPacker::Spot> spot;
    // Only the newest page is tried; room left on earlier ones stays unused.
    if (!pages.empty()) spot = pages.back().packer.Place(distance.width, distance.height);
    if (!spot) {
        AddPage();
        spot = pages.back().packer.Place(distance.width, distance.height);
        // Not even an empty page can hold it, so it is treated as a glyph with nothing to draw.
        if (!spot) return {};
    }
    Texture& texture = *pages.back().texture;
    texture.Patch(spot->x, spot->y, distance.width, distance.height, distance.pixels.data(), distance.width);

    const float em = FontFace::DISTANCE_EM_PIXELS;
    const float page = PAGE_SIZE;
    AtlasGlyph placed;
    placed.texture = &texture;
    placed.uvTopLeft = {static_cast<float>(spot->x) / page, static_cast<float>(spot->y) / page};
    placed.uvBottomRight = {static_cast<float>(spot->x + distance.width) / page,
                            static_cast<float>(spot->y + distance.height) / page};
    // The box starts at its bottom edge, as y goes up: top 43 and height 51 put it at -8 pixels,
    // or -8/48 em. The field's spread is included.
    placed.box = {static_cast<float>(distance.left) / em, static_cast<float>(distance.top - distance.height) / em,
                  static_cast<float>(distance.width) / em, static_cast<float>(distance.height) / em};
    return placed;
}
