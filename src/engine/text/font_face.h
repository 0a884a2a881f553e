#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace Files {
class MappedFile;
}

/// A glyph as HarfBuzz placed it, in ems of the face.
struct ShapedGlyph {
    unsigned glyph = 0;
    int cluster = 0;  ///< The index of the first character of its cluster in the shaped text.
    float advance = 0;
    Vec2 offset{0, 0};
};

/// A glyph's signed distance field: 128 lies on the outline, more is inside. It reaches `FontFace::DISTANCE_SPREAD`
/// pixels beyond the outline on every side.
struct GlyphDistance {
    int width = 0;
    int height = 0;
    int left = 0;                      ///< From the pen position to the image's left edge, in pixels.
    int top = 0;                       ///< From the baseline up to the image's top edge, in pixels.
    std::vector<std::uint8_t> pixels;  ///< Rows from the top, `width` bytes each.
};

/// One face of a font file: it shapes runs of text and draws their glyphs.
class FontFace {
public:
    /// Glyphs are drawn once at this size and scaled for every other, which their distance fields keep sharp.
    static constexpr int DISTANCE_EM_PIXELS = 48;
    /// How far, in pixels of that size, the distance fields reach; enough for the widest outline and its smoothing.
    static constexpr int DISTANCE_SPREAD = 8;

    /// `bytes` is the whole file, shared with the other faces of a collection; `index` picks one of them. `name` is
    /// for messages. Throws `AssetError` for a file that holds no such face.
    FontFace(std::shared_ptr<const Files::MappedFile> bytes, int index, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name; }

    /// In ems, up from the baseline; the descender is negative.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }

    bool HasCharacter(char32_t character) const;

    /// Shapes `text[from, to)` left to right; the rest of `text` is context. Clusters index into `text`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int from, int to) const;

    GlyphDistance DrawDistance(unsigned glyph) const;

private:
    struct Handles;

    std::shared_ptr<const Files::MappedFile> file;
    std::string name;
    std::unique_ptr<Handles> handles;
    float ascender = 0;
    float descender = 0;
};
