#pragma once

#include <string>
#include <string_view>

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/line_breaking.h"
#include "engine/text/text_shaping.h"

/// Shapes with a family of the package's font list.
inline ShapedText Shape(std::string_view text, const std::string& family = "default",
                        FontWeight weight = FontWeight::Bold) {
    const FontPtr font = Font::Load(family);
    return ShapeText(text, font->MainFace(weight), font->FallbackFace());
}

/// The characters of a line, as UTF-8.
std::string LineText(const ShapedText& text, const TextLine& line);
