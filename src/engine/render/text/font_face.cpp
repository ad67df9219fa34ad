#include "engine/render/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/log.h"

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
long ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// Blending is not done in linear light, which would leave the hairlines of light fonts faint.
std::uint8_t Strengthened(std::uint8_t coverage) {
    return coverage + coverage * (255 - coverage) / 640;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& file, int index) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        std::unique_ptr<FontFace> opened(new FontFace(face));
        if (FT_IS_SCALABLE(face)) {
            return opened;
        }
    }
    base::LogError("{}: not a usable font file", file);
    return nullptr;
}

FontFace::~FontFace() {
    FT_Done_Face(face);
}

unsigned FontFace::IndexOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphPicture FontFace::Rasterise(unsigned glyph, float size, float shift) {
    // Unhinted, so that a text keeps its shape while it grows or shrinks.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {Bitmap(1, 1)};
    }
    const FT_GlyphSlot slot = face->glyph;
    FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {Bitmap(1, 1)};
    }

    const int width = slot->bitmap.width;
    const int height = slot->bitmap.rows;
    GlyphPicture picture{Bitmap(width + 2, height + 2, {255, 255, 255, 0}),
                         {slot->bitmap_left - 1, slot->bitmap_top - height - 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.pixels.At(x + 1, y + 1).a =
                Strengthened(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        }
    }
    return picture;
}

}  // namespace engine
