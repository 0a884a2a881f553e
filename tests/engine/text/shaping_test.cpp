/*
 * Runs real fonts over text in several scripts and checks which glyphs and faces come out, how
 * lines break and what the glyph images look like. Text goes through Shape into paragraphs of
 * glyphs; BreakLines then cuts these into lines, and LineText turns them back into UTF-8 for
 * comparison. Glyph images come from the face as distance fields, in which 128 marks the outline
 * and larger values lie inside. The last tests cover the font list itself: loading its families
 * and reporting mistakes in its YAML.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/faults.h"
#include "engine/text/font_families.h"
#include "engine/text/shaped.h"

namespace {

// The family is the key in the font list that the text is shaped with; the language only labels
// failures.
struct Sample {
    const char* language;
    const char* family;
    const char* text;
};

// A sentence of each kind of script that the game's texts are in, with the letters that fonts most often lack.
const Sample SAMPLES[] = {
    {"English", "default", "Find a picture pack on the map, cut it into pieces and solve it!"},
    {"German", "default", "Größere Bildersammlungen für Rätselfreunde: Donaudampfschifffahrtsgesellschaft"},
    {"Russian", "default", "Найдите набор картинок на карте, разрежьте её на кусочки и соберите ёлку"},
    {"Turkish", "default", "Haritada bir resim paketi bulun; İğdır, Şişli ve Çağlayan'ı ğüşıöç ile çözün"},
    {"ChineseSimplified", "ChineseSimplified", "在世界地图上找到图片包，把图片切成碎片，然后完成拼图。"},
    {"ChineseTraditional", "ChineseTraditional", "在世界地圖上找到圖片包，把圖片切成碎片，然後完成拼圖。"},
    {"Japanese", "Japanese", "世界地図で写真パックを見つけて、ピースに切り分けて完成させよう！"},
    {"Korean", "Korean", "세계 지도에서 사진 팩을 찾아 조각으로 나누고 퍼즐을 완성하세요!"},
    {"Chinese in the default family", "default", "每天登录可以获得 50 个金币 (Coins) 和一枚新邮票"},
};

TEST(TextShaping, EveryLanguageHasAllItsGlyphsAndWraps) {
    for (const Sample& sample : SAMPLES) {
        SCOPED_TRACE(sample.language);
        const ShapedText shaped = Shape(sample.text, sample.family);
        EXPECT_FALSE(shaped.missingGlyphs);
        ASSERT_EQ(shaped.paragraphs.size(), 1u);
        const ShapedParagraph& paragraph = shaped.paragraphs[0];
        EXPECT_GT(paragraph.glyphs.size(), 10u);
        // Glyph 0 is the one that a font shows for characters it lacks.
        for (const TextGlyph& glyph : paragraph.glyphs) EXPECT_NE(glyph.shaped.glyph, 0u);

        // A third of the unbroken width makes at least three lines, each no wider than that, which together
        // hold every character in order.
        const float width = UnbrokenWidth(shaped) / 3;
        // Splitting is needed for the width check below: the German compound has 34 of its
        // sentence's 78 characters and can be wider than a third of it.
        const auto lines = BreakLines(shaped, width, true, LongWords::Split);
        EXPECT_GE(lines.size(), 3u);
        std::string joined;
        int next = 0;
        for (const TextLine& line : lines) {
            EXPECT_LE(line.width, width + 1e-3f) << LineText(shaped, line);
            // Each line has to begin where the one before ended, so no character is dropped or
            // repeated at a break, spaces included.
            EXPECT_EQ(line.from, next);
            next = line.to;
            joined += LineText(shaped, line);
        }
        EXPECT_EQ(joined, sample.text);
    }
}

TEST(TextShaping, TheFallbackFaceDrawsOnlyWhatTheMainFaceLacks) {
    // Shape loads the "default" family by itself, so the address comparisons below also need both
    // ways of getting the font to yield the same face objects.
    const FontPtr font = Font::Default();
    const ShapedText shaped = Shape("Gold 金币");
    std::set<const FontFace*> latin;
    std::set<const FontFace*> han;
    for (const TextGlyph& glyph : shaped.paragraphs[0].glyphs) {
        (glyph.shaped.cluster < 5 ? latin : han).insert(glyph.face);
    }
    // "Gold " takes up clusters 0 to 4, so the space counts as Latin too, and the two Chinese
    // characters start at 5. Bold is the weight that Shape uses by default.
    EXPECT_EQ(latin, std::set<const FontFace*>{&font->MainFace(FontWeight::Bold)});
    EXPECT_EQ(han, std::set<const FontFace*>{&font->FallbackFace()});
}

TEST(TextShaping, EachCjkLanguageDrawsWithItsRegionalFace) {
    // Between them, these characters are drawn differently in each region.
    const char* characters = "骨直次";
    // A set keeps equal drawings once, so four entries mean that no two families draw the
    // characters alike. If two did, the size would be 3.
    std::set<std::vector<std::uint8_t>> drawings;
    for (const char* family : {"ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        const FontFace& face = Font::Load(family)->MainFace(FontWeight::ExtraBold);
        const ShapedText shaped = Shape(characters, family, FontWeight::ExtraBold);
        ASSERT_FALSE(shaped.missingGlyphs) << family;
        std::vector<std::uint8_t> drawing;
        for (const TextGlyph& glyph : shaped.paragraphs[0].glyphs) {
            const auto pixels = face.DrawDistance(glyph.shaped.glyph).pixels;
            // The images of all characters are joined into one drawing, so a difference in any one
            // of them tells two families apart.
            drawing.insert(drawing.end(), pixels.begin(), pixels.end());
        }
        drawings.insert(drawing);
    }
    EXPECT_EQ(drawings.size(), 4u);
}

TEST(TextShaping, EmojiAndUnassignedCharactersAreMissing) {
    // A hex escape in a literal runs on over any hex digits after it; the space that follows ends
    // it here.
    for (const char* text : {"Well done 😀", "\xcd\xb8 is unassigned", "A 👍🏽 thumb"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Shape(text).missingGlyphs);
        EXPECT_TRUE(Shape(text, "Japanese").missingGlyphs);
    }
    // Marks and spaces of every width are no missing glyphs.
    EXPECT_FALSE(Shape("Cafe\xcc\x81 \xe3\x80\x80 tab\there").missingGlyphs);
}

TEST(TextShaping, LineFeedsStartParagraphs) {
    const ShapedText shaped = Shape("Coins\r\n\nTwice");
    ASSERT_EQ(shaped.paragraphs.size(), 3u);
    // The limit is in units of the text size, so 1000 is far more than these words need, and only
    // the line feeds break lines.
    const auto lines = BreakLines(shaped, 1000, true, LongWords::Split);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(LineText(shaped, lines[0]), "Coins");
    // The empty paragraph still makes a line of its own, and the carriage return before the first
    // line feed has left no trace in "Coins".
    EXPECT_EQ(LineText(shaped, lines[1]), "");
    EXPECT_EQ(LineText(shaped, lines[2]), "Twice");
}

TEST(TextShaping, GlyphsAreDrawnAsDistanceFields) {
    const FontPtr font = Font::Default();
    const FontFace& face = font->MainFace(FontWeight::Bold);
    const GlyphDistance letter = face.DrawDistance(Shape("I").paragraphs[0].glyphs.at(0).shaped.glyph);
    // The image has a margin of one spread on each side, so anything that draws at all is larger
    // than two spreads.
    ASSERT_GT(letter.width, 2 * FontFace::DISTANCE_SPREAD);
    ASSERT_GT(letter.height, 2 * FontFace::DISTANCE_SPREAD);
    const auto at = [&](int x, int y) { return letter.pixels.at(y * letter.width + x); };
    EXPECT_GT(at(letter.width / 2, letter.height / 2), 160);  // inside the stem
    EXPECT_LT(at(0, 0), 40);                                  // a spread away from it
    EXPECT_GT(letter.top, 0);

    const GlyphDistance space = face.DrawDistance(Shape(" ").paragraphs[0].glyphs.at(0).shaped.glyph);
    // A space has nothing to draw, so its image is empty and its pixels must not be indexed.
    EXPECT_EQ(space.width * space.height, 0);
}

/// Whether every pixel outside the glyph can be reached from the image's border without crossing it.
bool OutsideIsConnected(const GlyphDistance& glyph) {
    // Floods the outside from the border, then looks for outside pixels that the flood missed. In
    // a ring, for example, the middle is below 128 but cut off from the border, so the result is
    // false.
    const int width = glyph.width;
    const int height = glyph.height;
    const auto outside = [&](int x, int y) { return glyph.pixels[y * width + x] < 128; };
    // Marks pixels already spread from. Each one spreads once, which is what makes the loop below
    // end.
    std::vector<bool> reached(glyph.pixels.size(), false);
    std::vector<std::pair<int, int>> todo;
    // Every border pixel is a starting point, not just a corner, because a glyph touching the edge
    // could cut the border into parts. Corners are listed twice, which the check in the loop
    // absorbs.
    for (int x = 0; x < width; ++x) todo.insert(todo.end(), {{x, 0}, {x, height - 1}});
    for (int y = 0; y < height; ++y) todo.insert(todo.end(), {{0, y}, {width - 1, y}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // The bounds come first, since neighbours are pushed unchecked and the later conditions
        // index the image with them.
        if (x < 0 || y < 0 || x >= width || y >= height || reached[y * width + x] || !outside(x, y)) continue;
        reached[y * width + x] = true;
        // Only the four direct neighbours are followed, so a gap that is open merely across a
        // pixel's corner counts as closed.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (outside(x, y) && !reached[y * width + x]) return false;
        }
    }
    return true;
}

TEST(TextShaping, OverlappingContoursLeaveNoHolesInTheirGlyphs) {
    // Nunito draws these letters with contours that overlap; none of them encloses a counter.
    for (const FontWeight weight : {FontWeight::Bold, FontWeight::ExtraBold}) {
        const FontFace& face = Font::Default()->MainFace(weight);
        // Letters added here must have no enclosed space: an "O" or an "8" would fail even when
        // drawn correctly.
        const ShapedText shaped = Shape("WMKkXxYyvwzt1237", "default", weight);
        for (const TextGlyph& glyph : shaped.paragraphs[0].glyphs) {
            EXPECT_TRUE(OutsideIsConnected(face.DrawDistance(glyph.shaped.glyph))) << glyph.shaped.cluster;
        }
    }
}

TEST(FontFamilies, EveryFamilyOfTheListOpens) {
    for (const char* family : {"default", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean"}) {
        const FontPtr font = Font::Load(family);
        // Loading a family again while it is held gives the same font, not a second copy.
        EXPECT_EQ(font, Font::Load(family));
        // These metrics are fractions of the text size, measured upwards from the baseline, so the
        // descender is negative.
        EXPECT_GT(font->MainFace(FontWeight::Bold).Ascender(), 0.5f) << family;
        EXPECT_LT(font->FallbackFace().Descender(), 0.0f) << family;
    }
    EXPECT_NE(&Font::Default()->MainFace(FontWeight::Bold), &Font::Default()->MainFace(FontWeight::ExtraBold));
    EXPECT_THROW(Font::Load("Klingon"), AssetError);
}

TEST(FontFamilies, AMistakeNamesItsLine) {
    // Each message is only the part that the error has to contain. A missing key is reported at
    // the line where the family's entries begin, and an unknown key is reported ahead of missing
    // ones: the second case lacks two keys as well.
    const struct {
        const char* yaml;
        const char* message;
    } CASES[] = {
        {"default:\n  bold: {file: a.ttf}\n  extra-bold: {file: b.ttf}\n", "fonts.yaml:2: \"fallback\" is missing"},
        {"default:\n  bold: {file: a.ttf}\n  heavy: {file: b.ttf}\n", "fonts.yaml:3: unknown key \"heavy\""},
        {"x:\n  bold: {file: a.ttc, index: -1}\n  extra-bold: {file: a}\n  fallback: {file: a}\n",
         "fonts.yaml:2: the index"},
        {"x:\n  bold: {file: a.ttc, index: first}\n  extra-bold: {file: a}\n  fallback: {file: a}\n",
         "fonts.yaml:2: \"first\" is no whole number"},
    };
    for (const auto& mistake : CASES) {
        try {
            ParseFontFamilies(Data::Parse(mistake.yaml, "fonts.yaml"));
            // Records the failure without leaving the loop, so the remaining mistakes are still
            // tried.
            ADD_FAILURE() << mistake.yaml;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(mistake.message), std::string::npos) << error.what();
        }
    }
    const auto families = ParseFontFamilies(
        Data::Parse("x:\n  bold: {file: a.ttc, index: 3}\n  extra-bold: {file: b}\n  fallback: {file: c}\n", "f"));
    // The extra parentheses keep the macro from taking the comma inside the braces as a separator
    // between its arguments.
    EXPECT_EQ(families.at("x").bold, (FaceSource{"a.ttc", 3}));
    // A face given without an index gets 0.
    EXPECT_EQ(families.at("x").fallback, (FaceSource{"c", 0}));
}

}  // namespace
