#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct FT_StreamRec_;

namespace engine {

/// A glyph as white pixels whose alpha is its coverage, with a clear pixel all round.
struct GlyphPicture {
    Bitmap pixels;
    /// From the pen to the picture's lower left corner.
    IVec2 offset{0};
};

/// One face of a font file. Lengths are in ems.
class FontFace {
public:
    /// Empty, with an error logged, when the file cannot be used.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file,
                                          int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// 0 when the face lacks the character.
    unsigned IndexOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;

    /// With an em of `size` pixels, moved right by the fraction `shift` of a pixel.
    GlyphPicture Rasterise(unsigned glyph, float size, float shift);

    /// Gives the face's tables back to the font library; the next question opens the file again.
    void Close();
    bool IsOpen() const { return face != nullptr; }
    /// Opens the file again if it was closed. False, with an error logged, when it cannot be.
    bool Reopen() const;

private:
    FontFace(FT_LibraryRec_* library, std::string file, int index);
    bool OpenFile() const;

    /// The file is read in pieces as glyphs are needed. Mapped whole, the pages that each
    /// glyph touched and their neighbours would stay resident: some 10 MiB of the CJK fonts.
    mutable std::unique_ptr<FT_StreamRec_> stream;
    mutable FT_FaceRec_* face = nullptr;
    FT_LibraryRec_* library;
    std::string file;
    int index;
    float unitsPerEm = 1;
};

}  // namespace engine
