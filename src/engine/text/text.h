#pragma once

#include <memory>
#include <string>

#include "engine/render/graphic.h"
#include "engine/text/font.h"
#include "engine/text/text_fitting.h"

class Texture;

/// A label. It wraps, and shrinks as far as `minSize`, to fit its rectangle.
class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    const FontPtr& GetFont() const { return font; }
    void SetFont(FontPtr value);
    float FontSize() const { return size; }
    void SetFontSize(float value);

    /// At full size and unwrapped.
    float PreferredWidth() const;
    /// At full size, wrapped to the rectangle's width.
    float PreferredHeight() const;

    /// It is larger than its rectangle even at `minSize`.
    bool Overflows() const;
    bool HasMissingGlyphs() const;

    /// A transparent quad of a pixel, drawn as text is drawn but from the caller's grey texture (the glyphs' own may
    /// be changing on another thread meanwhile). Drawn ahead of the first text, it gets the graphics driver ready for
    /// text while there is other work to wait for.
    static void AddWarmUp(DrawList& list, Texture& grey);

private:
    struct Cache;

    void Paint(DrawList& list, Color shownColor) override;
    Rect PaintedRect() const override;
    void Invalidate();
    Cache& Shaped() const;
    const TextBlock& Fitted() const;

    std::string text;
    FontPtr font;
    FontWeight weight = FontWeight::Bold;
    float size = 40;
    float minSize = 18;
    float lineSpacing = 1.2f;  // In font sizes.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    mutable std::unique_ptr<Cache> cache;
};

/// An outline around the text of the same node, and its shadow.
class TextOutline : public Component {
public:
    static void Describe(Schema<TextOutline>& schema);

    Color color{0, 0, 0, 1};
    int width = 1;      ///< 1 is a sixteenth of the font size; 2, the widest, an eighth.
    Vec2 shadow{0, 0};  ///< Where a second copy of the outline lies.
};
