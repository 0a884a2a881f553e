/*
 * Turns a line's half-open range of code points, from up to but excluding to, back into UTF-8.
 */
#include "engine/text/shaped.h"

#include "platform/unicode.h"

std::string LineText(const ShapedText& text, const TextLine& line) {
    const std::u32string& characters = text.paragraphs.at(line.paragraph).characters;
    return Unicode::Encode(std::u32string_view(characters).substr(line.from, line.to - line.from));
}
