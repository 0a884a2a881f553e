/*
 * Paints sprites, whole textures and plain colours for a node. Each Paint chooses the material and
 * texture with `list.Use` before it adds any geometry. Sprites are prepared when their component
 * is enabled, and Image also prepares one set while it is live. An Image takes the first shape
 * that applies, in the order partly filled, rounded, sliced, tiled and plain, so a filled or
 * rounded image shows neither slices nor tiles.
 */
#include "engine/widgets/image.h"

#include "engine/scene/schema.h"
#include "engine/widgets/image_shapes.h"

// In the order of the ImageFit enumerators, so a new fit belongs at the same place in both.
std::vector<std::string_view> EnumNames(ImageFit) {
    return {"stretch", "contain", "cover", "tile"};
}

std::vector<std::string_view> EnumNames(ImageFill) {
    return {"horizontal", "vertical", "radial"};
}

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fit", &Image::fit);
    schema.Field("fill", &Image::fill);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Field("cornerRadius", &Image::cornerRadius);
    schema.Field("borderScale", &Image::borderScale);
    schema.Field("hollow", &Image::hollow);
    schema.Field("catchesTaps", &Image::catchesTaps);
}

void Image::SetSprite(SpritePtr value) {
    sprite = std::move(value);
    // On a disabled image or an inactive node the sprite is only stored, and OnEnable prepares it
    // later.
    if (sprite && Enabled() && Node().ActiveInHierarchy()) sprite->Prepare();
}

void Image::Awake() {
    // Read once, on waking: a later change of `catchesTaps` does not reach the node by itself.
    if (catchesTaps) Node().SetHitTarget(true);
}

void Image::OnEnable() {
    if (sprite) sprite->Prepare();
}

void Image::SetNativeSize() {
    if (sprite) Node().SetSize(sprite->Size());
}

void Image::Paint(DrawList& list, Color shownColor) {
    const Rect rect = Node().LocalRect();
    const Affine& toWorld = Node().ToWorld();
    const std::uint32_t color = PackColor(shownColor);
    Sprite::Frame frame;
    if (sprite) frame = sprite->GetFrame();
    list.Use(GetMaterial().get(), frame.texture.get());

    const TexturedRect area = sprite ? ImageShapes::Fit(rect, frame, fit) : TexturedRect{rect};
    // Borders count only when stretching; the other fits draw the sprite without slices.
    const bool sliced = sprite && fit == ImageFit::Stretch && frame.border != Vec4{0, 0, 0, 0};
    if (fillAmount < 1) {
        ImageShapes::AddFilled(list, toWorld, area, fill, fillAmount, color);
    } else if (cornerRadius > 0) {
        ImageShapes::AddRounded(list, toWorld, area, cornerRadius, color);
    } else if (sliced) {
        // Slices and tiles get the node's rectangle and the frame, as they work out their own
        // texture coordinates. Fit leaves the rectangle unchanged for both.
        ImageShapes::AddNineSlice(list, toWorld, rect, frame, borderScale, color, hollow);
    } else if (sprite && fit == ImageFit::Tile) {
        ImageShapes::AddTiled(list, toWorld, rect, frame, color);
    } else {
        list.AddRect(toWorld, area.rect, area.uvBottomLeft, area.uvTopRight, color);
    }
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("texture", &RawImage::texture);
}

void RawImage::Paint(DrawList& list, Color shownColor) {
    list.Use(GetMaterial().get(), texture.get());
    // The bottom edge gets v = 1 and the top edge v = 0, so v runs downwards over the node.
    list.AddRect(Node().ToWorld(), Node().LocalRect(), {0, 1}, {1, 0}, PackColor(shownColor));
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Drawable>();
    schema.Field("sprite", &SpriteRenderer::sprite);
}

void SpriteRenderer::OnEnable() {
    if (sprite) sprite->Prepare();
}

void SpriteRenderer::Paint(DrawList& list, Color shownColor) {
    // Unlike an Image, this draws no plain colour when it has no sprite.
    if (!sprite) return;
    const Sprite::Frame& frame = sprite->GetFrame();
    list.Use(GetMaterial().get(), frame.texture.get());
    list.AddRect(Node().ToWorld(), PaintedRect(), frame.uvBottomLeft, frame.uvTopRight, PackColor(shownColor));
}

Rect SpriteRenderer::PaintedRect() const {
    const Vec2 size = sprite ? sprite->Size() : Vec2{0, 0};
    // The node's size plays no part: a sprite of 40 x 20 gives the corner (-20, -10). Without a
    // sprite the rectangle is empty.
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}
