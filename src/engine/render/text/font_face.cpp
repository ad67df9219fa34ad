/*
 * Reads metrics and pictures of glyphs from a font file through FreeType, which pulls its data in
 * pieces from a stream over a file descriptor. The face and its stream are opened and released
 * together. Each query calls Reopen first, so Close may come at any time between queries; for that
 * reason the two members are mutable.
 */
#include "engine/render/text/font_face.h"

#include <fcntl.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/log.h"

namespace engine {
namespace {

/// FreeType counts in sixty-fourths of a pixel.
long ToFixed(float pixels) {
    // 12.5 pixels become 800.
    return std::lround(pixels * 64);
}

/// Blending is not done in linear light, which would leave the hairlines of light fonts faint.
std::uint8_t Strengthened(std::uint8_t coverage) {
    // Lifts the middle tones and keeps both ends: 0 and 255 stay, while 128 gains 128 * 127 / 640
    // = 25 and becomes 153.
    return coverage + coverage * (255 - coverage) / 640;
}

unsigned long ReadFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                       unsigned long count) {
    // FreeType seeks with a count of 0, and wants 0 back on success.
    if (count == 0) {
        return offset <= stream->size ? 0 : 1;
    }
    const ssize_t read = pread(stream->descriptor.value, buffer, count, static_cast<off_t>(offset));
    // An error from pread becomes a count of 0, which FreeType takes as a failed read.
    return read > 0 ? static_cast<unsigned long>(read) : 0;
}

void CloseFile(FT_Stream stream) {
    close(stream->descriptor.value);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& file, int index) {
    std::unique_ptr<FontFace> opened(new FontFace(library, file, index));
    // A face with bitmaps only is refused, since its units per em, by which the metrics are
    // divided, mean nothing.
    if (opened->OpenFile() && FT_IS_SCALABLE(opened->face)) {
        opened->unitsPerEm = opened->face->units_per_EM;
        return opened;
    }
    base::LogError("{}: not a usable font file", file);
    return nullptr;
}

FontFace::FontFace(FT_Library library, std::string file, int index)
    : library(library), file(std::move(file)), index(index) {}

bool FontFace::OpenFile() const {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0) {
        // FreeType keeps using this record for as long as the face is open, so it is a member and
        // not a local.
        stream = std::make_unique<FT_StreamRec>();
        stream->size = static_cast<unsigned long>(status.st_size);
        stream->descriptor.value = descriptor;
        stream->read = ReadFile;
        stream->close = CloseFile;
        FT_Open_Args arguments{.flags = FT_OPEN_STREAM, .stream = stream.get()};
        // On failure FreeType has closed the stream already.
        if (FT_Open_Face(library, &arguments, index, &face) != 0) {
            face = nullptr;
        }
    } else if (descriptor >= 0) {
        // FreeType never received this descriptor, so it has to be closed here.
        close(descriptor);
    }
    return face != nullptr;
}

FontFace::~FontFace() {
    Close();
}

void FontFace::Close() {
    if (face) {
        // The face goes before the stream, because FT_Done_Face calls CloseFile with the stream
        // record. The exchange makes a second Close harmless.
        FT_Done_Face(std::exchange(face, nullptr));
    }
    stream.reset();
}

bool FontFace::Reopen() const {
    if (face || OpenFile()) {
        return true;
    }
    base::LogError("{}: the font file can no longer be read", file);
    return false;
}

unsigned FontFace::IndexOf(char32_t character) const {
    // An unreadable file gives the same answer as a missing character.
    return Reopen() ? FT_Get_Char_Index(face, character) : 0;
}

float FontFace::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    if (Reopen()) {
        FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    }
    // Unscaled advances are in font units: 1024 in a face of 2048 units per em is 0.5.
    // `unitsPerEm` outlives Close, and a failed reopening gives 0.
    return static_cast<float>(advance) / unitsPerEm;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    if (Reopen()) {
        FT_Get_Kerning(face, left, right, FT_KERNING_UNSCALED, &kerning);
    }
    return static_cast<float>(kerning.x) / unitsPerEm;
}

GlyphPicture FontFace::Rasterise(unsigned glyph, float size, float shift) {
    // Unhinted, so that a text keeps its shape while it grows or shrinks.
    if (!Reopen() || FT_Set_Char_Size(face, 0, ToFixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {Bitmap(1, 1)};
    }
    const FT_GlyphSlot slot = face->glyph;
    // Shifted as an outline, before rendering, so the edge coverage reflects the fraction of a
    // pixel.
    FT_Outline_Translate(&slot->outline, ToFixed(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {Bitmap(1, 1)};
    }

    const int width = slot->bitmap.width;
    const int height = slot->bitmap.rows;
    // Two extra pixels each way leave the clear border. `bitmap_top` is the height of the top edge
    // above the baseline: with a top of 10 and a height of 12 the glyph ends at -2 and the picture
    // at -3.
    GlyphPicture picture{Bitmap(width + 2, height + 2, {255, 255, 255, 0}),
                         {slot->bitmap_left - 1, slot->bitmap_top - height - 1}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie `pitch` bytes apart, which may be more than `width`.
            picture.pixels.At(x + 1, y + 1).a =
                Strengthened(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
        }
    }
    return picture;
}

}  // namespace engine
