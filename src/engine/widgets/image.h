#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

/// How a sprite meets a rectangle of another shape.
enum class ImageFit { Stretch, Contain, Cover, Tile };

/// Which way a partly filled image fills: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };

std::vector<std::string_view> EnumNames(ImageFit);
std::vector<std::string_view> EnumNames(ImageFill);

/// A sprite in its node's rectangle, or without one a plain colour. A sprite with borders is stretched in nine slices.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    /// Gives the node the sprite's own size.
    void SetNativeSize();

    ImageFit fit = ImageFit::Stretch;
    ImageFill fill = ImageFill::Horizontal;
    float fillAmount = 1;
    float cornerRadius = 0;  ///< Rounds a picture or a plain colour; half the side makes it a circle.
    float borderScale = 1;
    /// A sliced sprite without its middle: for a shadow under something opaque or an outline, whose middle would only
    /// cost filling pixels that nothing shows.
    bool hollow = false;
    /// Takes the taps on its rectangle, so that none reaches what lies beneath: for the dim behind a dialog. A tap
    /// still goes to a handler on the node or above it.
    bool catchesTaps = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Paint(DrawList& list, Color shownColor) override;

    SpritePtr sprite;
};

/// A whole texture in its node's rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    TexturePtr texture;

private:
    void Paint(DrawList& list, Color shownColor) override;
};

/// A sprite at its own size, centred on its node.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    SpritePtr sprite;

private:
    void OnEnable() override;
    void Paint(DrawList& list, Color shownColor) override;
    Rect PaintedRect() const override;
};
