#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_fitting.h"

/// How an outline looks: its colour, its width in sixteenths of the font size, and where its shadow lies.
struct OutlineLook {
    Color color{0, 0, 0, 1};
    int width = 1;
    Vec2 shadow{0, 0};
};

/// One glyph's quad, in the units of the text's rectangle.
struct GlyphQuad {
    Texture* texture = nullptr;
    Rect rect;
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{0, 0};
    Color color{1, 1, 1, 1};
    float edge = 0;  ///< Where the distance field is cut.
};

/// Where the distance field crosses a glyph's own outline.
inline constexpr float FILL_EDGE = 0.5f;
inline constexpr int WIDEST_OUTLINE = 2;

/// The edge for an outline of `width` sixteenths of the font size, in the distance field's terms.
float OutlineEdge(int width);

/// Every glyph's shadow first, then every outline, then the letters, so that no outline covers a neighbour's letter.
/// `find` says where a glyph lies in the atlas.
std::vector<GlyphQuad> TextQuads(const TextBlock& block, Color color, const std::optional<OutlineLook>& outline,
                                 const std::function<const AtlasGlyph&(const PlacedGlyph&)>& find);
