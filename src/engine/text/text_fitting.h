#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/text/line_breaking.h"

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };
std::vector<std::string_view> EnumNames(TextAlign);
std::vector<std::string_view> EnumNames(TextVerticalAlign);

/// How a text fills its rectangle.
struct TextRules {
    float size = 40;
    float minSize = 18;
    float lineSpacing = 1.2f;  ///< From baseline to baseline, in font sizes.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
};

/// A glyph where it is drawn: its pen position on the baseline, in the units of the rectangle.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    unsigned glyph = 0;
    Vec2 origin{0, 0};
};

/// A text laid out in its rectangle.
struct TextBlock {
    float size = 0;  ///< The font size that it got.
    int lineCount = 0;
    Rect bounds;  ///< Of its lines, each a font size high.
    std::vector<PlacedGlyph> glyphs;
    /// It would not fit even at the smallest size; its words were then split wherever that kept them inside.
    bool overflows = false;
};

/// Of `lineCount` lines: one font size for each, and the line spacing between them.
float BlockHeight(int lineCount, float size, float lineSpacing);

/// At the largest size from `rules.size` down to `rules.minSize`, in steps of a unit, at which the lines fit.
TextBlock FitText(const ShapedText& text, const Rect& rect, const TextRules& rules);
