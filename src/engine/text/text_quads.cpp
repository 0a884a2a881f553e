/*
 * Turns placed glyphs into textured quads, and an outline width into the value at which the
 * distance field is cut. The atlas entry of each glyph is looked up once, then the glyphs are
 * walked up to three times, each time with another shift, colour or edge. The letters come last in
 * the list whatever the outline.
 */
#include "engine/text/text_quads.h"

#include <algorithm>

namespace {

/// An outline width of 1 reaches this far beyond the glyph, in font sizes.
constexpr float OUTLINE_STEP = 1.0f / 16;

}  // namespace

// Widths outside 0 to 2 are clamped. Width 0 gives exactly FILL_EDGE; width 2 reaches an eighth of
// the font size beyond it.
float OutlineEdge(int width) {
    const float pixels = static_cast<float>(std::clamp(width, 0, WIDEST_OUTLINE)) * OUTLINE_STEP *
                         static_cast<float>(FontFace::DISTANCE_EM_PIXELS);
    // The field falls by a half over the spread.
    return FILL_EDGE - pixels / (2.0f * static_cast<float>(FontFace::DISTANCE_SPREAD));
}

std::vector<GlyphQuad> TextQuads(const TextBlock& block, Color color, const std::optional<OutlineLook>& outline,
                                 const std::function<const AtlasGlyph&(const PlacedGlyph&)>& find) {
    // The addresses of what `find` returns are kept, so each reference must stay valid through the
    // later calls of `find`.
    std::vector<const AtlasGlyph*> placed;
    placed.reserve(block.glyphs.size());
    for (const PlacedGlyph& glyph : block.glyphs) placed.push_back(&find(glyph));

    std::vector<GlyphQuad> quads;
    const auto addCopy = [&](Vec2 shift, Color copyColor, float edge) {
        for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
            const AtlasGlyph& atlas = *placed[i];
            // A glyph without a texture adds no quad, so quads and glyphs do not match by index.
            if (!atlas.texture) continue;
            const Vec2 origin = block.glyphs[i].origin + shift;
            const Rect rect =
                Rect::Between(origin + atlas.box.Min() * block.size, origin + atlas.box.Max() * block.size);
            quads.push_back({atlas.texture, rect, atlas.uvTopLeft, atlas.uvBottomRight, copyColor, edge});
        }
    };
    if (outline) {
        // The outline fades with the text, whatever its own colour.
        const Color outlineColor{Vec3(outline->color), outline->color.a * color.a};
        const float edge = OutlineEdge(outline->width);
        // The shadow is cut at the outline's edge. With width 0 that is the letters' own shape,
        // and the outline copy is left out.
        if (outline->shadow != Vec2{0, 0}) addCopy(outline->shadow, outlineColor, edge);
        if (outline->width > 0) addCopy({0, 0}, outlineColor, edge);
    }
    addCopy({0, 0}, color, FILL_EDGE);
    return quads;
}
