#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"
#include "engine/text/shelf_packer.h"

/// Where a glyph's distance field lies, and the box that it covers around the pen position, in ems.
struct AtlasGlyph {
    Texture* texture = nullptr;  ///< Null for a glyph with nothing to draw, such as a space.
    Vec2 uvTopLeft{0, 0};
    Vec2 uvBottomRight{0, 0};
    Rect box;  ///< Up from the baseline and right from the pen, in ems.
};

/// The distance fields of every glyph drawn so far, in grey pages that the text material reads. A glyph is drawn
/// once for every size and every outline. What `Find` returns holds until the graphics context changes, so it is
/// asked for again at every drawing.
class GlyphAtlas {
public:
    static constexpr int PAGE_SIZE = 2048;

    static GlyphAtlas& Shared();

    const AtlasGlyph& Find(const FontFace& face, unsigned glyph);

private:
    struct Page {
        TexturePtr texture;
        ShelfPacker packer;
    };

    AtlasGlyph Add(const FontFace& face, unsigned glyph);
    void AddPage();

    std::vector<Page> pages;
    std::map<std::pair<const FontFace*, unsigned>, AtlasGlyph> glyphs;
};
