#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"

/// A glyph of a paragraph and the face that draws it.
struct TextGlyph {
    const FontFace* face = nullptr;
    ShapedGlyph shaped;
};

/// What lies between two line feeds, shaped as one line.
struct ShapedParagraph {
    std::u32string characters;
    std::vector<TextGlyph> glyphs;  ///< In the order of their clusters.
    /// Before each character and after the last, the pen's distance from the start, in ems.
    std::vector<float> pen;
    /// For each character, whether a cluster starts with it, so that a line may begin there.
    std::vector<bool> startsCluster;
    /// Where a line may begin, as `Unicode::LineBreaks` has them.
    std::vector<int> breaks;
};

/// A text shaped with a font's main face, and with its fall-back face where the main one lacks characters.
struct ShapedText {
    std::vector<ShapedParagraph> paragraphs;
    float ascender = 0;  ///< Of the main face, in ems.
    float descender = 0;
    /// Some character has a glyph in neither face.
    bool missingGlyphs = false;
};

/// Shapes UTF-8 text. Each cluster of characters (a letter and its marks, an emoji sequence) goes to the main face
/// if that has all of its characters, else to the fall-back face if that has them, else to the main face again.
ShapedText ShapeText(std::string_view text, const FontFace& main, const FontFace& fallback);

/// The same, with the fall-back face asked for only when the main one lacks a character: opening the face of a large
/// collection reads all of its file.
ShapedText ShapeText(std::string_view text, const FontFace& main, const std::function<const FontFace&()>& fallback);
