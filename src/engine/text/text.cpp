#include "engine/text/text.h"

#include <algorithm>
#include <optional>

#include "engine/assets.h"
#include "engine/scene/schema.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_shaping.h"

namespace {

/// Where the distance field crosses a glyph's own outline.
constexpr float FILL_EDGE = 0.5f;
/// A `TextOutline` width of 1 reaches this far beyond the glyph, in font sizes.
constexpr float OUTLINE_STEP = 1.0f / 16;
constexpr int WIDEST_OUTLINE = 2;

/// The edge for an outline of `width` steps, in the distance field's terms: it falls by a half over the spread.
float OutlineEdge(int width) {
    const float pixels = static_cast<float>(std::clamp(width, 0, WIDEST_OUTLINE)) * OUTLINE_STEP *
                         static_cast<float>(FontFace::DISTANCE_EM_PIXELS);
    return FILL_EDGE - pixels / (2.0f * static_cast<float>(FontFace::DISTANCE_SPREAD));
}

Material* TextMaterial() {
    static const MaterialPtr material = Assets::LoadMaterial("text");
    return material.get();
}

}  // namespace

struct Text::Cache {
    ShapedText shaped;
    std::optional<TextBlock> fitted;
    Rect fittedIn;
};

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
    return UnbrokenWidth(Shaped().shaped) * size;
}

float Text::PreferredHeight() const {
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

Text::Cache& Text::Shaped() const {
    if (!cache) {
        const FontPtr used = font ? font : Font::Default();
        cache = std::make_unique<Cache>(Cache{ShapeText(text, used->MainFace(weight), used->FallbackFace())});
    }
    return *cache;
}

const TextBlock& Text::Fitted() const {
    Cache& shaped = Shaped();
    const Rect rect = Node().LocalRect();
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
    Material* material = GetMaterial() ? GetMaterial().get() : TextMaterial();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    const Affine& toWorld = Node().ToWorld();

    // Every glyph's shadow first, then every outline, then the letters, so that no outline covers a neighbour.
    const auto addCopy = [&](Vec2 shift, Color color, float edge) {
        const std::uint32_t packed = PackColor(color);
        for (const PlacedGlyph& glyph : block.glyphs) {
            const AtlasGlyph& placed = atlas.Find(*glyph.face, glyph.glyph);
            if (!placed.texture) continue;
            list.Use(material, placed.texture);
            const Vec2 min = glyph.origin + shift + placed.box.Min() * block.size;
            const Vec2 max = glyph.origin + shift + placed.box.Max() * block.size;
            const Vec2 uvMin = placed.uvTopLeft;
            const Vec2 uvMax = placed.uvBottomRight;
            list.AddQuad(toWorld, {Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}},
                         {Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, uvMin},
                         {packed, packed, packed, packed}, edge);
        }
    };

    const TextOutline* outline = Node().Get<TextOutline>();
    if (outline && outline->Enabled()) {
        const Color color{Vec3(outline->color), outline->color.a * shownColor.a};
        const float edge = OutlineEdge(outline->width);
        if (outline->shadow != Vec2{0, 0}) addCopy(outline->shadow, color, edge);
        if (outline->width > 0) addCopy({0, 0}, color, edge);
    }
    addCopy({0, 0}, shownColor, FILL_EDGE);
}
