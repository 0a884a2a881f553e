/*
 * Opens one face of a font file twice over the same bytes: in HarfBuzz, which looks up characters
 * and shapes runs, and in FreeType, which renders outlines. The glyph numbers that `Shape` returns
 * are those that `DrawDistance` takes, so both sides must be opened with the same data and index.
 * Measures from the constructor and from `Shape` are in ems, while `DrawDistance` works in pixels
 * at its one fixed size.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <utility>

#include "engine/faults.h"
#include "engine/text/distance_field.h"
#include "platform/files.h"

namespace {

/// FreeType's state, kept alive by every face that uses it, so that no order of destruction at exit can break it.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library) != 0) throw AssetError("FreeType cannot start");
    }
    ~Library() { FT_Done_FreeType(library); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    FT_Library Get() const { return library; }

    // Made at the first call. Each face's `Handles` holds a share, so FreeType shuts down only
    // when the static and the last face have both let go.
    static std::shared_ptr<Library> Shared() {
        static const std::shared_ptr<Library> shared = std::make_shared<Library>();
        return shared;
    }

private:
    FT_Library library = nullptr;
};

}  // namespace

struct FontFace::Handles {
    // Declared as a member, it is released after the destructor's body has run, so `FT_Done_Face`
    // still finds its library alive.
    std::shared_ptr<Library> library = Library::Shared();
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* shapingFace = nullptr;
    hb_font_t* font = nullptr;
    float unitsPerEm = 1;

    // Runs for a half-built face too, when the constructor of `FontFace` throws; the null checks
    // skip what was not made yet. Users go before what they were made from: font, face, blob.
    ~Handles() {
        if (font) hb_font_destroy(font);
        if (shapingFace) hb_face_destroy(shapingFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
    }
};

FontFace::FontFace(std::shared_ptr<const Files::MappedFile> bytes, int index, std::string faceName)
    : file(std::move(bytes)), name(std::move(faceName)), handles(std::make_unique<Handles>()) {
    Handles& h = *handles;
    const std::string_view whole = file->Bytes();
    const auto* data = reinterpret_cast<const FT_Byte*>(whole.data());
    // FreeType reads the bytes in place and copies nothing. `file` is declared before `handles` in
    // the class, so it is destroyed after them and the bytes outlast their readers.
    if (FT_New_Memory_Face(h.library->Get(), data, static_cast<FT_Long>(whole.size()), index, &h.face) != 0) {
        h.face = nullptr;
        throw AssetError("The font " + name + " holds no face " + std::to_string(index));
    }
    // A font of bitmaps only is refused here, since `DrawDistance` draws nothing but outlines.
    if (!FT_IS_SCALABLE(h.face)) throw AssetError("The font " + name + " has no outlines");

    h.blob =
        hb_blob_create(whole.data(), static_cast<unsigned>(whole.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    h.shapingFace = hb_face_create(h.blob, static_cast<unsigned>(index));
    h.font = hb_font_create(h.shapingFace);
    h.unitsPerEm = static_cast<float>(h.face->units_per_EM);
    const int upem = static_cast<int>(h.face->units_per_EM);
    // With the scale equal to the units per em, HarfBuzz answers in font units, which `Shape`
    // divides back: an advance of 500 in a face of 1000 units becomes 0.5 em.
    hb_font_set_scale(h.font, upem, upem);

    ascender = static_cast<float>(h.face->ascender) / h.unitsPerEm;
    descender = static_cast<float>(h.face->descender) / h.unitsPerEm;
}

FontFace::~FontFace() = default;

bool FontFace::HasCharacter(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the face's mark for a missing character, so a mapping to it counts as absent.
    return hb_font_get_nominal_glyph(handles->font, character, &glyph) && glyph != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int from, int to) const {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(from), to - from);
    // Set before the guess, which fills in only what is still unset: script and language are
    // guessed, the direction is not.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->font, buffer, nullptr, 0);

    unsigned count = 0;
    // After shaping, `codepoint` holds a glyph number, no longer a character. Both arrays belong
    // to the buffer, so they are copied out before it is destroyed.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = handles->unitsPerEm;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint,
                     static_cast<int>(infos[i].cluster),
                     static_cast<float>(positions[i].x_advance) / em,
                     {static_cast<float>(positions[i].x_offset) / em, static_cast<float>(positions[i].y_offset) / em}};
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphDistance FontFace::DrawDistance(unsigned glyph) const {
    FT_Face face = handles->face;
    GlyphDistance result;
    // This changes the size and the glyph slot inside the FreeType face although the method is
    // const, so calls on one face must not overlap. A failure gives an empty result, the same as a
    // glyph without ink.
    if (FT_Set_Pixel_Sizes(face, 0, DISTANCE_EM_PIXELS) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return result;
    }
    FT_GlyphSlot slot = face->glyph;
    // A space has no outline: nothing to draw.
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return result;
    // Through a coverage bitmap: the rasteriser gets overlapping contours right, which many fonts have and which a
    // distance renderer of outlines gets wrong.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return result;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pitch <= 0) return result;

    DistanceField field = MakeDistanceField(bitmap.buffer, static_cast<int>(bitmap.width),
                                            static_cast<int>(bitmap.rows), bitmap.pitch, DISTANCE_SPREAD);
    result.width = field.width;
    result.height = field.height;
    // The field is wider than the bitmap by the spread on each side, so its corner moves out: a
    // bitmap at left 3, top 35 gives -5 and 43.
    result.left = slot->bitmap_left - DISTANCE_SPREAD;
    result.top = slot->bitmap_top + DISTANCE_SPREAD;
    result.pixels = std::move(field.pixels);
    return result;
}
