#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/math.h"
#include "engine/render/text/font.h"
#include "engine/render/texture.h"

namespace engine {

/// The service that keeps glyphs in one texture, at each size in pixels that they are drawn at.
class GlyphAtlas {
public:
    struct Entry {
        Rect pixels;  ///< from the pen
        Rect uv;
    };

    GlyphAtlas() { StartPage(FirstPage); }

    /// The glyph with an em of `size` pixels, moved right by the fraction `shift` of a pixel.
    /// A full page is replaced by an empty one, so entries hold only while Page() is the same.
    Entry Find(const Glyph& glyph, float size, float shift);
    const std::shared_ptr<Texture>& Page() const { return page; }

private:
    /// Most scenes fill less than a quarter of this; each full page is followed by one twice as
    /// tall, up to a square, and then by a larger square.
    static constexpr IVec2 FirstPage{1024, 256};

    /// A page that grew for a scene that has ended goes, and the next scene's glyphs begin on a
    /// page of the first size.
    void StartAgainInAnotherScene();
    void StartPage(IVec2 size);
    /// The top left corner of a free place.
    IVec2 Reserve(IVec2 size);

    std::map<std::tuple<const FontFace*, unsigned, float, float>, Entry> entries;
    std::shared_ptr<Texture> page;
    IVec2 next{0};
    int rowHeight = 0;
    /// The count of scene changes when the page was last looked at.
    std::uint64_t pageScene = 0;
};

}  // namespace engine
