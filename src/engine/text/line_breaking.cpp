#include "engine/text/line_breaking.h"

#include <algorithm>

namespace {

/// Room for rounding: a text measured to fit exactly must not wrap.
constexpr float WIDTH_TOLERANCE = 1e-4f;

/// Spaces at the end of a line take no room, so that a line can end right at the edge.
bool IsTrailingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}

float Width(const ShapedParagraph& paragraph, int from, int to) {
    while (to > from && IsTrailingSpace(paragraph.characters[to - 1])) --to;
    return paragraph.pen[to] - paragraph.pen[from];
}

class LineBreaker {
public:
    LineBreaker(const ShapedParagraph& shapedParagraph, int paragraphIndex, float lineWidth,
                std::vector<TextLine>& output)
        : paragraph(shapedParagraph), index(paragraphIndex), width(lineWidth), lines(output) {}

    void Emit(int from, int to) { lines.push_back({index, from, to, Width(paragraph, from, to)}); }

    bool Fits(int from, int to) const { return Width(paragraph, from, to) <= width + WIDTH_TOLERANCE; }

    /// Cuts the word that starts the line into lines until its rest fits; returns where that rest starts.
    int Split(int from, int to) {
        while (!Fits(from, to)) {
            int cut = from + 1;
            while (cut < to && !paragraph.startsCluster[cut]) ++cut;
            // At least one cluster goes on each line, however narrow it is.
            for (int next = cut + 1; next < to; ++next) {
                if (!paragraph.startsCluster[next]) continue;
                if (!Fits(from, next)) break;
                cut = next;
            }
            if (cut >= to) break;
            Emit(from, cut);
            from = cut;
        }
        return from;
    }

    void Break(LongWords longWords) {
        int start = 0;
        int end = 0;  // The last break at which the line could end.
        for (const int position : paragraph.breaks) {
            if (Fits(start, position)) {
                end = position;
                continue;
            }
            if (end > start) {
                Emit(start, end);
                start = end;
                if (Fits(start, position)) {
                    end = position;
                    continue;
                }
            }
            if (longWords == LongWords::Split) {
                start = Split(start, position);
                end = position;
            } else {
                Emit(start, position);
                start = end = position;
            }
        }
        const int count = static_cast<int>(paragraph.characters.size());
        if (end > start || start < count || lines.empty() || lines.back().paragraph != index) Emit(start, count);
    }

private:
    const ShapedParagraph& paragraph;
    int index;
    float width;
    std::vector<TextLine>& lines;
};

}  // namespace

float UnbrokenWidth(const ShapedText& text) {
    float widest = 0;
    for (const ShapedParagraph& paragraph : text.paragraphs) {
        widest = std::max(widest, Width(paragraph, 0, static_cast<int>(paragraph.characters.size())));
    }
    return widest;
}

std::vector<TextLine> BreakLines(const ShapedText& text, float width, bool wrap, LongWords longWords) {
    std::vector<TextLine> lines;
    for (int index = 0; index < static_cast<int>(text.paragraphs.size()); ++index) {
        const ShapedParagraph& paragraph = text.paragraphs[index];
        LineBreaker breaker(paragraph, index, width, lines);
        if (wrap) {
            breaker.Break(longWords);
        } else {
            breaker.Emit(0, static_cast<int>(paragraph.characters.size()));
        }
    }
    return lines;
}
