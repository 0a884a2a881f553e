/*
 * Decodes UTF-8, splits it at line feeds and shapes each paragraph into glyphs, pen positions and
 * line breaks. Within a paragraph the characters are grouped into clusters, each cluster is given
 * a face, and neighbouring clusters with the same face are shaped as one run. The advances are
 * then summed by character, so the width of a stretch is the difference of two pen values. Indices
 * count decoded characters of the paragraph, not bytes of the text.
 */
#include "engine/text/text_shaping.h"

#include <hb.h>

#include <algorithm>

#include "platform/unicode.h"

namespace {

constexpr char32_t LINE_FEED = U'\n';
constexpr char32_t CARRIAGE_RETURN = U'\r';
constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

/// Characters that a face need not have: HarfBuzz hides them.
bool IsIgnorable(char32_t c) {
    return c == ZERO_WIDTH_JOINER || c == 0x200C || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

hb_unicode_general_category_t Category(char32_t c) {
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
}

/// A character that belongs with the one before it, so that both are drawn by the same face.
bool ExtendsCluster(char32_t c, char32_t previous) {
    switch (Category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            break;
    }
    const bool emojiModifier = c >= 0x1F3FB && c <= 0x1F3FF;
    // The joiner binds on both sides: it is ignorable itself, and whatever follows it stays in the
    // cluster too. An emoji, a joiner and another emoji thus make one cluster of three characters.
    return IsIgnorable(c) || emojiModifier || previous == ZERO_WIDTH_JOINER;
}

/// Nothing is drawn for these, so a face that lacks them lacks nothing.
bool IsBlankOrControl(char32_t c) {
    switch (Category(c)) {
        case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return false;
    }
}

bool HasAll(const FontFace& face, std::u32string_view cluster) {
    // A cluster of ignorable characters alone suits any face, and so stays with the main one.
    return std::ranges::all_of(cluster, [&](char32_t c) { return IsIgnorable(c) || face.HasCharacter(c); });
}

ShapedParagraph ShapeParagraph(std::u32string characters, const FontFace& main,
                               const std::function<const FontFace&()>& fallback, bool& missing) {
    ShapedParagraph paragraph;
    paragraph.characters = std::move(characters);
    const std::u32string_view text = paragraph.characters;
    const int count = static_cast<int>(text.size());

    // Runs of clusters that one face draws, shaped with the whole paragraph as their context.
    int runStart = 0;
    const FontFace* runFace = nullptr;
    const auto shapeRun = [&](int runEnd) {
        // No face is chosen before the first cluster, so the first change of face shapes nothing.
        // `runEnd` itself is not part of the run.
        if (!runFace || runEnd <= runStart) return;
        for (const ShapedGlyph& glyph : runFace->Shape(text, runStart, runEnd)) {
            paragraph.glyphs.push_back({runFace, glyph});
        }
    };
    for (int start = 0; start < count;) {
        int end = start + 1;
        while (end < count && ExtendsCluster(text[end], text[end - 1])) ++end;
        const std::u32string_view cluster = text.substr(start, end - start);
        const FontFace* face = &main;
        // The cluster moves as a whole: if the main face has a letter but not its mark, both go to
        // the fall-back face, provided that has both.
        if (!HasAll(main, cluster)) {
            const FontFace& other = fallback();
            if (HasAll(other, cluster)) face = &other;
        }
        if (face != runFace) {
            // The old run must be shaped before `runStart` and `runFace` change, since `shapeRun`
            // reads both by reference.
            shapeRun(start);
            runStart = start;
            runFace = face;
        }
        start = end;
    }
    // The last run is ended by no change of face, so it is shaped here. An empty paragraph has no
    // face yet and gets no glyphs.
    shapeRun(count);

    paragraph.pen.assign(count + 1, 0);
    paragraph.startsCluster.assign(count, false);
    std::vector<float> advances(count, 0);
    for (const TextGlyph& glyph : paragraph.glyphs) {
        const int cluster = glyph.shaped.cluster;
        // Several glyphs may belong to one cluster, so their advances add up on its first
        // character; the others keep 0. Advances of 0.5, 0 and 0.6 give the pen values 0, 0.5, 0.5
        // and 1.1.
        advances[cluster] += glyph.shaped.advance;
        paragraph.startsCluster[cluster] = true;
        // Glyph 0 is the one a font shows for a missing character. The flag is only ever set here,
        // so it gathers over all paragraphs.
        if (glyph.shaped.glyph == 0 && !IsBlankOrControl(text[cluster])) missing = true;
    }
    for (int i = 0; i < count; ++i) paragraph.pen[i + 1] = paragraph.pen[i] + advances[i];
    paragraph.breaks = Unicode::LineBreaks(text);
    return paragraph;
}

}  // namespace

ShapedText ShapeText(std::string_view text, const FontFace& main, const FontFace& fallback) {
    return ShapeText(text, main, [&fallback]() -> const FontFace& { return fallback; });
}

ShapedText ShapeText(std::string_view text, const FontFace& main, const std::function<const FontFace&()>& fallback) {
    ShapedText shaped;
    shaped.ascender = main.Ascender();
    shaped.descender = main.Descender();
    const std::u32string characters = Unicode::Decode(text);
    std::size_t from = 0;
    while (true) {
        const std::size_t feed = characters.find(LINE_FEED, from);
        std::u32string line = characters.substr(from, feed == std::u32string::npos ? feed : feed - from);
        // Removes the carriage return of a CR LF pair, which would otherwise be shaped as a
        // character of the line. Only one is taken off.
        if (!line.empty() && line.back() == CARRIAGE_RETURN) line.pop_back();
        shaped.paragraphs.push_back(ShapeParagraph(std::move(line), main, fallback, shaped.missingGlyphs));
        // The test comes after the paragraph is added, so an empty text gives one empty paragraph,
        // and a text that ends in a line feed gives an empty last one.
        if (feed == std::u32string::npos) break;
        from = feed + 1;
    }
    return shaped;
}
