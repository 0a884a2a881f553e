/*
 * Finds the font size at which a shaped text fits its rectangle and places its glyphs there.
 * `FitText` breaks the lines anew for each size it tries, tests them with `Fits` and hands the
 * first that pass to `Place`. Shaped measures are in ems and the rectangle is in units, so each
 * size only needs a multiplication and no new shaping.
 */
#include "engine/text/text_fitting.h"

#include <algorithm>

namespace {

/// How much smaller each try is, in units.
constexpr float SHRINK_STEP = 1;
/// Room for rounding: a text measured to fit exactly must fit.
constexpr float TOLERANCE = 1e-3f;
/// No rule may shrink a text below this, in units.
constexpr float SMALLEST_SIZE = 1;

bool Fits(const std::vector<TextLine>& lines, const Rect& rect, const TextRules& rules, float size) {
    if (BlockHeight(static_cast<int>(lines.size()), size, rules.lineSpacing) > rect.height + TOLERANCE) return false;
    return std::ranges::all_of(lines,
                               [&](const TextLine& line) { return line.width * size <= rect.width + TOLERANCE; });
}

TextBlock Place(const ShapedText& text, const std::vector<TextLine>& lines, const Rect& rect, const TextRules& rules,
                float size) {
    TextBlock block;
    block.size = size;
    block.lineCount = static_cast<int>(lines.size());
    const float height = BlockHeight(block.lineCount, size, rules.lineSpacing);
    float top = rect.y + rect.height;
    // With y up, a block 40 high in a rectangle from 0 to 100 gets its top at 70. One that is too
    // high sticks out equally above and below.
    if (rules.verticalAlign == TextVerticalAlign::Middle) top = rect.y + (rect.height + height) / 2;
    if (rules.verticalAlign == TextVerticalAlign::Bottom) top = rect.y + height;

    // The face's box from descender to ascender, scaled to one font size, fills each line's slot.
    const float box = text.ascender - text.descender;
    // For an ascender of 0.9, a descender of -0.3 and size 40, the baseline lies 0.3 / 1.2 * 40 =
    // 10 units above the slot's bottom.
    const float baselineAboveBottom = box > 0 ? -text.descender / box * size : 0;

    // The edges start swapped, so that the first line sets both. Without lines they stay swapped,
    // which the `max` with 0 in the bounds catches.
    float left = rect.x + rect.width;
    float right = rect.x;
    for (int index = 0; index < block.lineCount; ++index) {
        const TextLine& line = lines[index];
        const float width = line.width * size;
        float x = rect.x;
        if (rules.align == TextAlign::Center) x = rect.x + (rect.width - width) / 2;
        if (rules.align == TextAlign::Right) x = rect.x + rect.width - width;
        left = std::min(left, x);
        right = std::max(right, x + width);
        const float baseline = top - size - static_cast<float>(index) * size * rules.lineSpacing + baselineAboveBottom;

        const ShapedParagraph& paragraph = text.paragraphs[line.paragraph];
        // The binary search relies on glyphs in ascending order of cluster, which left-to-right
        // shaping gives.
        auto glyph = std::ranges::lower_bound(paragraph.glyphs, line.from, {},
                                              [](const TextGlyph& g) { return g.shaped.cluster; });
        float pen = 0;
        for (; glyph != paragraph.glyphs.end() && glyph->shaped.cluster < line.to; ++glyph) {
            // A face's empty box says nothing to the player, so a missing glyph is left out.
            if (glyph->shaped.glyph != 0) {
                const Vec2 origin{x + (pen + glyph->shaped.offset.x) * size, baseline + glyph->shaped.offset.y * size};
                block.glyphs.push_back({glyph->face, glyph->shaped.glyph, origin});
            }
            // Advances for a missing glyph as well, so its gap stays.
            pen += glyph->shaped.advance;
        }
    }
    block.bounds = {std::min(left, right), top - height, std::max(0.0f, right - left), height};
    return block;
}

}  // namespace

std::vector<std::string_view> EnumNames(TextAlign) {
    return {"left", "center", "right"};
}

std::vector<std::string_view> EnumNames(TextVerticalAlign) {
    return {"top", "middle", "bottom"};
}

float BlockHeight(int lineCount, float size, float lineSpacing) {
    // Three lines of size 40 at spacing 1.2 take 40 * (1 + 2 * 1.2) = 136; the last line adds no
    // spacing below it.
    return lineCount > 0 ? size * (1 + static_cast<float>(lineCount - 1) * lineSpacing) : 0;
}

TextBlock FitText(const ShapedText& text, const Rect& rect, const TextRules& rules) {
    // A `minSize` above `size` is lowered to it, so the text never grows: size 20 with a minimum
    // of 30 is tried at 20 only.
    const float smallest = std::max(SMALLEST_SIZE, std::min(rules.minSize, rules.size));
    // Gives an empty block that does not count as overflowing, and keeps sizes near zero out of
    // the divisions below.
    if (rules.size < SMALLEST_SIZE) return {};
    // The last step is cut short so that the smallest size is itself tried: 19.5, 18.5, then 18
    // for a minimum of 18.
    for (float size = rules.size;; size = std::max(smallest, size - SHRINK_STEP)) {
        // A smaller size gives longer lines in ems: 200 units hold 5 at size 40 and 10 at size 20.
        // Long words overhang here, so they fail the width test and shrink the text before any
        // word is split.
        const auto lines = BreakLines(text, rect.width / size, rules.wrap, LongWords::Overhang);
        if (Fits(lines, rect, rules, size)) return Place(text, lines, rect, rules, size);
        if (size <= smallest) break;
    }
    TextBlock block =
        Place(text, BreakLines(text, rect.width / smallest, rules.wrap, LongWords::Split), rect, rules, smallest);
    // Set even if the split lines now lie inside the rectangle.
    block.overflows = true;
    return block;
}
