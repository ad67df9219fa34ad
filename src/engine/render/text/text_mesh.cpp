#include "engine/render/text/text_mesh.h"

#include "engine/core/services.h"
#include "engine/render/text/characters.h"
#include "engine/render/text/glyph_atlas.h"

namespace engine {
namespace {

// In pixels to the em.
constexpr float LargestRaster = 320;
/// Below this, the eye notices a glyph that is a fraction of a pixel out of place or size.
constexpr float FineLimit = 48;

/// Whether the texture's pixels can be laid one to one on the screen's.
bool IsSquareToScreen(const Affine& toPixels) {
    const float scale = toPixels.x.x;
    return std::abs(toPixels.x.y) + std::abs(toPixels.y.x) < 1e-4f * scale &&
           std::abs(toPixels.y.y - scale) < 0.01f * scale;
}

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// The glyph's quad in the layout's space, and its place in the atlas.
GlyphAtlas::Entry PlaceGlyph(const PlacedCharacter& placed, const Affine& toPixels) {
    GlyphAtlas& atlas = The<GlyphAtlas>();
    const float exact = placed.size * std::max(glm::length(toPixels.x), glm::length(toPixels.y));
    const bool isFine = exact < FineLimit;
    const float size = std::clamp(RoundTo(exact, isFine ? 0.25f : 1), 1.f, LargestRaster);

    if (!IsSquareToScreen(toPixels) || exact > LargestRaster) {
        const auto [pixels, uv] = atlas.Find(placed.glyph, size, 0);
        const float unit = placed.size / size;
        return {{placed.pen + pixels.min * unit, placed.pen + pixels.max * unit}, uv};
    }
    const Vec2 pen = toPixels.Point(placed.pen);
    const float x = RoundTo(pen.x, isFine ? 0.25f : 1);
    const Vec2 origin(std::floor(x), std::round(pen.y));
    const auto [pixels, uv] = atlas.Find(placed.glyph, size, x - origin.x);
    const Affine toLayout = toPixels.Inverse();
    return {{toLayout.Point(origin + pixels.min), toLayout.Point(origin + pixels.max)}, uv};
}

TextMesh Build(const TextLayout& layout, Color color, const Affine& toPixels) {
    TextMesh mesh{{}, The<GlyphAtlas>().Page()};
    mesh.vertices.reserve(6 * layout.characters.size());
    for (const PlacedCharacter& placed : layout.characters) {
        if (!HasInk(placed.character)) {
            continue;
        }
        const auto [quad, uv] = PlaceGlyph(placed, toPixels);
        const Color ink = placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        for (const Vec2 corner : {Vec2(0, 0), {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
            mesh.vertices.push_back(
                {quad.min + quad.Size() * corner, uv.min + uv.Size() * corner, ink});
        }
    }
    return mesh;
}

}  // namespace

TextMesh TextMesh::Of(const TextLayout& layout, Color color, const Affine& toPixels) {
    TextMesh mesh = Build(layout, color, toPixels);
    // The page filled up half way through, so the first glyphs lie on the old one.
    return mesh.texture == The<GlyphAtlas>().Page() ? mesh : Build(layout, color, toPixels);
}

}  // namespace engine
