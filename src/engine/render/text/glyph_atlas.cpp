/*
 * Rasterises glyphs on first use and packs them into rows on one texture page, left to right and
 * top to bottom. Find looks in the entries first, then has Reserve make room. Reserve may start a
 * new page, which forgets every entry.
 */
#include "engine/render/text/glyph_atlas.h"

#include "engine/render/text/font_face.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// A run that fills a square page gets room for a screenful at 4K.
constexpr int LaterPageSide = 2048;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph, float size, float shift) {
    if (glyph.face == nullptr) {
        return {};
    }
    // Comes before the look-up, since it may clear the entries.
    StartAgainInAnotherScene();
    const std::tuple key(glyph.face, glyph.index, size, shift);
    if (const auto known = entries.find(key); known != entries.end()) {
        return known->second;
    }
    const GlyphPicture picture = glyph.face->Rasterise(glyph.index, size, shift);
    const IVec2 extent(picture.pixels.Width(), picture.pixels.Height());
    // May replace `page`, so the pixels are written and the page's size is read only afterwards.
    const IVec2 corner = Reserve(extent);
    page->SetPixels(picture.pixels, corner.x, corner.y);

    const Vec2 side(page->Width(), page->Height());
    // Places count from the top and uv from the bottom: on a page 256 high, a glyph 20 high in the
    // first row starts at 236.
    const Vec2 lowerLeft(corner.x, side.y - corner.y - extent.y);
    return entries[key] = {{picture.offset, picture.offset + extent},
                           {lowerLeft / side, (lowerLeft + Vec2(extent)) / side}};
}

void GlyphAtlas::StartAgainInAnotherScene() {
    const std::uint64_t scene = The<Scenes>().SceneChanges();
    // Acts once per scene change. A page still of the first size is kept with its glyphs.
    if (std::exchange(pageScene, scene) == scene)
        return;
    if (IVec2(page->Width(), page->Height()) != FirstPage)
        StartPage(FirstPage);
}

void GlyphAtlas::StartPage(IVec2 size) {
    // What was collected for this frame keeps the old page alive until it has been drawn.
    page = std::make_shared<Texture>(Bitmap(size.x, size.y));
    entries.clear();
    next = {0, 0};
    rowHeight = 0;
}

IVec2 GlyphAtlas::Reserve(IVec2 size) {
    if (next.x + size.x > page->Width()) {
        // The new row starts below the tallest glyph of the last one.
        next = {0, next.y + std::exchange(rowHeight, 0)};
    }
    if (next.y + size.y > page->Height()) {
        IVec2 larger(page->Width(), page->Height());
        do {
            // Gives 1024 by 512, then 1024 by 1024, then 2048 by 2048 each time. The cap in the
            // condition makes the loop end.
            larger = larger.y < larger.x ? IVec2(larger.x, 2 * larger.y) : IVec2(LaterPageSide);
        } while (larger.y < std::min(size.y, LaterPageSide));
        StartPage(larger);
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, next + IVec2(size.x, 0));
}

}  // namespace engine
