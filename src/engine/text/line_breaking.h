#pragma once

#include <vector>

#include "engine/text/text_shaping.h"

/// The characters `[from, to)` of a paragraph that share a line.
struct TextLine {
    int paragraph = 0;
    int from = 0;
    int to = 0;
    float width = 0;  ///< In ems, without the spaces at its end.
};

/// What to do with a word that is wider than a line by itself.
enum class LongWords {
    Overhang,  ///< It keeps a line of its own and sticks out.
    Split,     ///< It is split between clusters, as late as the width allows.
};

/// In ems: the widest paragraph, unbroken.
float UnbrokenWidth(const ShapedText& text);

/// Every paragraph starts a line, and breaks where a line of `width` ems would be full. Without `wrap`, each
/// paragraph is one line.
std::vector<TextLine> BreakLines(const ShapedText& text, float width, bool wrap, LongWords longWords);
