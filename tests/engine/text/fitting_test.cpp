/*
 * Lays out shaped text in rectangles with FitText and checks the chosen size, the number of lines,
 * the bounds and the glyph origins. Widths from shaping are per unit of text size, so the tests
 * multiply them by a size to compare them with a box, or divide the box by a size to break lines
 * themselves. The y axis points up: a rectangle's y is its bottom edge, and later lines have
 * smaller baselines. Positions are compared with a small tolerance for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/text/shaped.h"
#include "engine/text/text_fitting.h"

namespace {

// Sets only the size range and wrapping; alignment and line spacing keep the defaults of
// TextRules, which is why tests read rules.lineSpacing back instead of assuming a number.
TextRules Rules(float size, float minSize, bool wrap = true) {
    TextRules rules;
    rules.size = size;
    rules.minSize = minSize;
    rules.wrap = wrap;
    return rules;
}

// Takes the index of a glyph, not of a line: any glyph on the line will do, since the glyphs of a
// line share one baseline. An index past the end throws.
float BaselineOfLine(const TextBlock& block, int glyph) {
    return block.glyphs.at(glyph).origin.y;
}

TEST(TextFitting, AShortLabelKeepsItsSize) {
    const ShapedText shaped = Shape("Play");
    const TextBlock block = FitText(shaped, {-200, -30, 400, 60}, Rules(40, 18));
    EXPECT_EQ(block.size, 40);
    EXPECT_EQ(block.lineCount, 1);
    EXPECT_FALSE(block.overflows);
    EXPECT_EQ(block.glyphs.size(), 4u);
}

TEST(TextFitting, ALineShrinksToTheLargestSizeThatFits) {
    const ShapedText shaped = Shape("Sammlungen für Rätselfreunde");
    const float em = UnbrokenWidth(shaped);
    // The box is 60% as wide as the line at size 40, so the largest size that fits is about 24,
    // well above the minimum of 12. Without wrapping, shrinking is the only way to fit.
    const Rect box{0, 0, em * 40 * 0.6f, 50};
    const TextBlock block = FitText(shaped, box, Rules(40, 12, false));
    EXPECT_FALSE(block.overflows);
    EXPECT_LT(block.size, 40);
    EXPECT_LE(em * block.size, box.width);
    // Together with the check above, this pins the size to within one unit of the limit: one unit
    // more would already be too wide.
    EXPECT_GT(em * (block.size + 1), box.width);
    EXPECT_LE(block.bounds.width, box.width + 1e-3f);
}

TEST(TextFitting, WrappedTextShrinksUntilItsLinesFitTheHeight) {
    const ShapedText shaped = Shape("Find a picture pack on the world map and cut it into as many pieces as you like");
    const Rect box{0, 0, 500, 150};
    const TextRules rules = Rules(48, 16);
    const TextBlock block = FitText(shaped, box, rules);
    EXPECT_FALSE(block.overflows);
    EXPECT_LT(block.size, 48);
    EXPECT_GT(block.lineCount, 1);
    EXPECT_LE(BlockHeight(block.lineCount, block.size, rules.lineSpacing), box.height);
    // A unit larger, it would have needed more room than there is.
    const float larger = block.size + 1;
    // The same break that a larger size would get. The limit is the box width in units of the text
    // size, and a long word may stick out here instead of being split.
    const auto lines = BreakLines(shaped, box.width / larger, true, LongWords::Overhang);
    EXPECT_GT(BlockHeight(static_cast<int>(lines.size()), larger, rules.lineSpacing), box.height);
    EXPECT_GE(block.bounds.x, box.x - 1e-3f);
    EXPECT_LE(block.bounds.x + block.bounds.width, box.x + box.width + 1e-3f);
}

TEST(TextFitting, TooLongAtTheSmallestSizeOverflowsAndSplitsItsWords) {
    const ShapedText shaped = Shape("Donaudampfschifffahrtsgesellschaftskapitän");
    const Rect box{0, 0, 200, 400};
    const TextBlock block = FitText(shaped, box, Rules(40, 20));
    EXPECT_TRUE(block.overflows);
    // The size stops at the minimum, and only there is the word split to stay within the width.
    // The block still counts as overflowing, although its lines are no wider than the box.
    EXPECT_EQ(block.size, 20);
    EXPECT_GT(block.lineCount, 1);
    EXPECT_LE(block.bounds.width, box.width + 1e-3f);

    // Unwrapped, it cannot be split and sticks out.
    const TextBlock line = FitText(shaped, box, Rules(40, 20, false));
    EXPECT_TRUE(line.overflows);
    EXPECT_EQ(line.lineCount, 1);
    EXPECT_GT(line.bounds.width, box.width);

    // The same word fits a wide enough box without overflowing.
    EXPECT_FALSE(FitText(shaped, {0, 0, 2000, 100}, Rules(40, 20)).overflows);
}

TEST(TextFitting, LinesAlignInTheirRectangle) {
    const ShapedText shaped = Shape("Coins\nDaily bonus");
    // Centred on the origin, so that the centred case expects left and right, and top and bottom,
    // to cancel out.
    const Rect box{-300, -100, 600, 200};
    const struct {
        TextAlign align;
        TextVerticalAlign vertical;
    } CASES[] = {
        {TextAlign::Left, TextVerticalAlign::Top},
        {TextAlign::Center, TextVerticalAlign::Middle},
        {TextAlign::Right, TextVerticalAlign::Bottom},
    };
    for (const auto& placement : CASES) {
        TextRules rules = Rules(40, 18);
        rules.align = placement.align;
        rules.verticalAlign = placement.vertical;
        const TextBlock block = FitText(shaped, box, rules);
        ASSERT_EQ(block.lineCount, 2);
        EXPECT_EQ(block.size, 40);
        // The first line takes the text size, and each further line adds the size times the line
        // spacing.
        EXPECT_NEAR(block.bounds.height, 40 + 40 * rules.lineSpacing, 1e-3f);
        // The baselines are a line spacing apart: "Coins" is on the first line, the rest on the second.
        EXPECT_NEAR(BaselineOfLine(block, 0) - BaselineOfLine(block, 5), 40 * rules.lineSpacing, 1e-3f);

        const float left = block.bounds.x;
        const float right = block.bounds.x + block.bounds.width;
        const float top = block.bounds.y + block.bounds.height;
        switch (placement.align) {
            case TextAlign::Left:
                EXPECT_NEAR(left, box.x, 1e-3f);
                break;
            case TextAlign::Center:
                // The midpoint is compared doubled: left + right equals twice the centre when both
                // margins are the same.
                EXPECT_NEAR(left + right, 2 * box.Center().x, 1e-3f);
                break;
            case TextAlign::Right:
                EXPECT_NEAR(right, box.x + box.width, 1e-3f);
                break;
        }
        switch (placement.vertical) {
            case TextVerticalAlign::Top:
                EXPECT_NEAR(top, box.y + box.height, 1e-3f);
                break;
            case TextVerticalAlign::Middle:
                EXPECT_NEAR(top + block.bounds.y, 2 * box.Center().y, 1e-3f);
                break;
            case TextVerticalAlign::Bottom:
                EXPECT_NEAR(block.bounds.y, box.y, 1e-3f);
                break;
        }
        // The baseline lies inside the line's slot, above its bottom by the face's descender.
        EXPECT_GT(BaselineOfLine(block, 0), top - 40);
        // With the check above, this puts the baseline in the lower half of the first line's slot,
        // which is 40 high.
        EXPECT_LT(BaselineOfLine(block, 0), top - 20);
    }
}

TEST(TextFitting, GlyphsAdvanceAlongTheLineAndMissingOnesAreLeftOut) {
    const ShapedText shaped = Shape("A😀B");
    ASSERT_TRUE(shaped.missingGlyphs);
    TextRules rules = Rules(40, 18);
    // Left alignment puts the first glyph at the box's left edge, so its expected x is plainly 0.
    rules.align = TextAlign::Left;
    const TextBlock block = FitText(shaped, {0, 0, 400, 100}, rules);
    // The emoji gives no glyph in the block, so index 1 is the B.
    ASSERT_EQ(block.glyphs.size(), 2u);
    EXPECT_NEAR(block.glyphs[0].origin.x, 0, 1e-3f);
    EXPECT_GT(block.glyphs[1].origin.x, block.glyphs[0].origin.x + 20);
    EXPECT_EQ(block.glyphs[0].origin.y, block.glyphs[1].origin.y);
}

TEST(TextFitting, SpacesAtTheEndOfALineTakeNoRoom) {
    const ShapedText word = Shape("Stamps");
    const ShapedText spaced = Shape("Stamps   ");
    const float width = UnbrokenWidth(word) * 40;
    EXPECT_NEAR(UnbrokenWidth(spaced) * 40, width, 1e-3f);
    // The box is exactly as wide as the bare word at size 40 and exactly one line high. If the
    // trailing spaces counted, the text would have to shrink or wrap.
    const TextBlock block = FitText(spaced, {0, 0, width, 40}, Rules(40, 18));
    EXPECT_EQ(block.size, 40);
    EXPECT_FALSE(block.overflows);
}

}  // namespace
