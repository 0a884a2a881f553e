/*
 * Shapes a label's string, fits the result into the node's rectangle and paints it as textured
 * quads. The work is done on demand and cached in two stages: `Shaped` depends on the string and
 * its faces, `Fitted` also on the rectangle and the layout rules. The setters drop both stages
 * through `Invalidate`, while a changed rectangle redoes only the fitting.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <optional>

#include "engine/assets.h"
#include "engine/scene/schema.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_quads.h"
#include "engine/text/text_shaping.h"

namespace {

Material* TextMaterial() {
    static const MaterialPtr material = Assets::LoadMaterial("text");
    return material.get();
}

}  // namespace

// `fittedIn` is the rectangle that `fitted` was made for and means nothing while `fitted` is
// empty.
struct Text::Cache {
    ShapedText shaped;
    std::optional<TextBlock> fitted;
    Rect fittedIn;
};

void Text::AddWarmUp(DrawList& list, Texture& grey) {
    list.Use(TextMaterial(), &grey);
    // A transparent pixel: a quad of no size would be dropped.
    list.AddRect({}, Rect{0, 0, 1, 1}, {0, 0}, {0, 0}, 0);
}

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("text", &Text::text);
    schema.Field("font", &Text::font);
    schema.Field("weight", &Text::weight);
    schema.Field("size", &Text::size);
    schema.Field("minSize", &Text::minSize);
    schema.Field("lineSpacing", &Text::lineSpacing);
    schema.Field("align", &Text::align);
    schema.Field("verticalAlign", &Text::verticalAlign);
    schema.Field("wrap", &Text::wrap);
}

// Defined here because the `unique_ptr` to `Cache` needs the complete type, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

void Text::SetFont(FontPtr value) {
    if (value == font) return;
    font = std::move(value);
    Invalidate();
}

void Text::SetFontSize(float value) {
    if (value == size) return;
    size = value;
    Invalidate();
}

float Text::PreferredWidth() const {
    // Shaped widths are in ems: 5 ems at size 40 make 200 units.
    return UnbrokenWidth(Shaped().shaped) * size;
}

float Text::PreferredHeight() const {
    // The width is divided by the size below to get ems.
    if (size <= 0) return 0;
    const auto lines = BreakLines(Shaped().shaped, Node().LocalRect().width / size, wrap, LongWords::Overhang);
    return BlockHeight(static_cast<int>(lines.size()), size, lineSpacing);
}

bool Text::Overflows() const {
    return Fitted().overflows;
}

bool Text::HasMissingGlyphs() const {
    return Shaped().shaped.missingGlyphs;
}

void Text::Invalidate() {
    cache.reset();
    // Layouts above may size themselves by this text.
    if (!IsRunning()) return;
    Node().InvalidateLayout();
    if (SceneNode* parent = Node().Parent()) parent->InvalidateLayout();
}

// The reference holds until the next `Invalidate`. The fallback face is passed as a function, so
// it is fetched only if shaping asks for it; the function refers to the local `used` and must not
// be kept beyond the call.
Text::Cache& Text::Shaped() const {
    if (!cache) {
        const FontPtr used = font ? font : Font::Default();
        cache = std::make_unique<Cache>(Cache{
            ShapeText(text, used->MainFace(weight), [&used]() -> const FontFace& { return used->FallbackFace(); })});
    }
    return *cache;
}

const TextBlock& Text::Fitted() const {
    Cache& shaped = Shaped();
    const Rect rect = Node().LocalRect();
    // Only the rectangle is compared, so a change to any other input of the fitting has to go
    // through `Invalidate`.
    if (!shaped.fitted || shaped.fittedIn != rect) {
        shaped.fitted = FitText(shaped.shaped, rect, {size, minSize, lineSpacing, align, verticalAlign, wrap});
        shaped.fittedIn = rect;
    }
    return *shaped.fitted;
}

Rect Text::PaintedRect() const {
    const TextBlock& block = Fitted();
    const Rect rect = Node().LocalRect();
    // Glyphs reach above and below their lines, outlines and shadows further.
    const Rect inked = block.bounds.Grown(block.size);
    return Rect::Between(glm::min(rect.Min(), inked.Min()), glm::max(rect.Max(), inked.Max()));
}

void Text::Paint(DrawList& list, Color shownColor) {
    const TextBlock& block = Fitted();
    if (block.glyphs.empty()) return;
    std::optional<OutlineLook> look;
    // Read at each painting and not cached, so a change to the outline or the colour needs no new
    // layout. Without an enabled outline, `look` stays empty.
    if (const TextOutline* outline = Node().Get<TextOutline>(); outline && outline->Enabled()) {
        look = OutlineLook{outline->color, outline->width, outline->shadow};
    }
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const auto quads = TextQuads(block, shownColor, look, [&](const PlacedGlyph& glyph) -> const AtlasGlyph& {
        return atlas.Find(*glyph.face, glyph.glyph);
    });

    Material* material = GetMaterial() ? GetMaterial().get() : TextMaterial();
    const Affine& toWorld = Node().ToWorld();
    for (const GlyphQuad& quad : quads) {
        // Chosen for each quad, since glyphs of one text may lie on different pages.
        list.Use(material, quad.texture);
        const Vec2 min = quad.rect.Min();
        const Vec2 max = quad.rect.Max();
        const Vec2 uvMin = quad.uvTopLeft;
        const Vec2 uvMax = quad.uvBottomRight;
        const std::uint32_t color = PackColor(quad.color);
        // The corners run from `min` along x first. Layout has y up but the texture has v down, so
        // the lower corners take `uvMax.y`.
        list.AddQuad(toWorld, {min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}},
                     {Vec2{uvMin.x, uvMax.y}, uvMax, Vec2{uvMax.x, uvMin.y}, uvMin}, {color, color, color, color},
                     quad.edge);
    }
}
