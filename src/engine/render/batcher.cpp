/*
 * Collects triangles, moved to world coordinates, in one vertex and one index array, and groups
 * neighbours of the same paint, clip and opacity into batches. Begin() empties all this and sets
 * the view that pixel sizes and clips are measured in, so it comes first. A sprite is cut into
 * columns and rows, feathered and cropped where needed, and goes on as a grid. Grids and loose
 * triangles alike pass through AddVertices(), which opens or extends a batch before the caller
 * appends its indices. Opaque upright grids also record the pixels they cover.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Below this size a picture's clear margin is lost, and a hard edge would make a dot look square.
constexpr float SpeckPixels = 24;

/// One of the lines, along x or along y, that cut a sprite into quads.
struct Cut {
    float position = 0;
    float uv = 0;
    float alpha = 1;
};

/// `before` and `after` are the borders, as fractions of the sprite's `length`.
std::vector<Cut> Slice(float from, float to, float length, float before, float after) {
    if (before + after <= 0)
        return {{from, 0}, {to, 1}};
    // Borders that do not fit shrink together.
    const float scale =
        std::copysign(std::min(length, std::abs(to - from) / (before + after)), to - from);
    // `scale` has the sign of to - from, so mirrored areas work too. With length 10 and borders
    // 0.2 and 0.3, an area from 0 to 20 is cut at 0, 2, 17 and 20. From 0 to 4 the scale drops to
    // 8, and both inner cuts meet at 1.6.
    return {{from, 0}, {from + before * scale, before}, {to - after * scale, 1 - after}, {to, 1}};
}

float UvAt(const std::vector<Cut>& cuts, float position) {
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Cut& from = cuts[i - 1];
        const Cut& to = cuts[i];
        // Borders that fill the whole area leave two cuts in one place, where the share would
        // divide by zero.
        if (from.position == to.position)
            continue;
        const float share = (position - from.position) / (to.position - from.position);
        if (share <= 1)
            return Lerp(from.uv, to.uv, share);
    }
    return cuts.back().uv;
}

/// Lets both ends fade out over one pixel, centred on where they were.
void Feather(std::vector<Cut>& cuts, float pixel) {
    const Cut first = cuts.front();
    const Cut last = cuts.back();
    const float span = last.position - first.position;
    // From 0 to 10 with a pixel of 1, the solid part runs from 0.5 to 9.5 and the clear ends lie
    // at -0.5 and 10.5. What is narrower than a pixel fades over its own width, so that the inner
    // ends meet but never cross.
    const float half = std::copysign(std::min(pixel, std::abs(span)) / 2, span);
    const auto [low, high] = std::minmax({first.position + half, last.position - half});
    // UvAt() needs the cuts as they were while the loop moves them. A moved cut takes the
    // coordinate of its new place, which keeps the picture from shifting.
    const std::vector<Cut> unmoved = cuts;
    for (Cut& cut : cuts) {
        const float inside = std::clamp(cut.position, low, high);
        if (inside != cut.position)
            cut = {inside, UvAt(unmoved, inside)};
    }
    cuts.insert(cuts.begin(), {first.position - half, first.uv, 0});
    cuts.push_back({last.position + half, last.uv, 0});
}

/// Leaves out what lies where the texture's coordinates are outside `[low, high]`. The
/// coordinates never fall along the cuts, and between two cuts all is linear.
std::vector<Cut> Cropped(const std::vector<Cut>& cuts, float low, float high) {
    std::vector<Cut> kept;
    const auto keep = [&](const Cut& cut) {
        if (cut.uv >= low && cut.uv <= high)
            kept.push_back(cut);
    };
    keep(cuts.front());
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Cut& from = cuts[i - 1];
        const Cut& to = cuts[i];
        for (const float edge : {low, high}) {
            // Strict, since `keep` takes a cut that lies right on an edge. Between uv 0 at 0 and
            // uv 1 at 10, a `low` of 0.25 makes a cut at 2.5. Both edges may fall between the same
            // two cuts, so `low` goes first to keep the order.
            if (from.uv < edge && edge < to.uv) {
                const float share = (edge - from.uv) / (to.uv - from.uv);
                kept.push_back({Lerp(from.position, to.position, share), edge,
                                Lerp(from.alpha, to.alpha, share)});
            }
        }
        keep(to);
    }
    return kept;
}

/// Whether what the paint draws is clear wherever its texture is.
bool IsClearWhereTextureIs(const Paint& paint) {
    // A shader may put colour where the texture has none, and cropping would cut that off.
    return !paint.material || !paint.material->GetShader();
}

/// How many pixels of the view a pixel of the sprite's texture covers, where the sprite fills
/// `pixels`. A sliced sprite's middle may be stretched by any amount, so that is not known.
float DrawnScale(const Sprite& sprite, Vec2 pixels) {
    const Sprite::Border& border = sprite.border;
    if (!sprite.texture || border.left + border.right + border.top + border.bottom > 0)
        return Batcher::Unknown;
    // Sampling takes its level from the axis that is shrunk the most.
    const Vec2 texels(sprite.texture->Width(), sprite.texture->Height());
    const Vec2 scale = glm::abs(pixels) / texels;
    // A texture of 64 by 64 drawn on 32 by 64 pixels gives 0.5.
    return std::min(scale.x, scale.y);
}

// Judges by the x axis alone: one part of it must be next to nothing beside the other. Quarter
// turns and mirrors therefore count as upright.
bool IsUpright(const Affine& transform) {
    const Vec2 x = glm::abs(transform.x);
    return std::min(x.x, x.y) <= 1e-4f * std::max(x.x, x.y);
}

}  // namespace

void Batcher::Begin(const View& next) {
    view = next;
    allVertices.clear();
    allIndices.clear();
    batches.clear();
    pieces.clear();
    clips.clear();
    firstShown = {};
    cover.Reset(view.pixelSize);
}

Vec2 Batcher::PixelsPerUnit(const Affine& toWorld) const {
    const Affine toPixels = view.worldToPixels * toWorld;
    return {glm::length(toPixels.x), glm::length(toPixels.y)};
}

void Batcher::AddTriangles(const Paint& paint, const Affine& toWorld,
                           std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices) {
    indices = indices.first(indices.size() / 3 * 3);
    if (indices.empty())
        return;
    // Comes before AddVertices(), so that a throw leaves the batches as they were.
    if (std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("a triangle names a vertex that does not exist");
    }
    const std::uint32_t first = AddVertices(paint, toWorld, vertices, indices.size());
    for (const std::uint32_t index : indices)
        allIndices.push_back(first + index);
}

void Batcher::AddTriangles(const Paint& paint, const Affine& toWorld,
                           std::span<const Vertex> vertices) {
    // Eight vertices make two triangles; the last two are stored, but no index names them.
    const std::size_t count = vertices.size() / 3 * 3;
    if (count == 0)
        return;
    const std::uint32_t first = AddVertices(paint, toWorld, vertices, count);
    for (std::uint32_t i = 0; i < count; ++i)
        allIndices.push_back(first + i);
}

void Batcher::AddGrid(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                      std::size_t columns) {
    AddGrid(paint, toWorld, vertices, columns, Unknown);
}

void Batcher::AddGrid(const Paint& paint, const Affine& toWorld, std::span<const Vertex> vertices,
                      std::size_t columns, float drawnScale) {
    if (columns < 2 || vertices.size() < 2 * columns)
        return;
    const std::size_t rows = vertices.size() / columns;
    // Four columns and three rows make 3 * 2 cells of two triangles, so 36 indices.
    const std::uint32_t first =
        AddVertices(paint, toWorld, vertices, 6 * (rows - 1) * (columns - 1), drawnScale);
    const auto firstIndex = static_cast<std::uint32_t>(allIndices.size());
    for (std::size_t row = 0; row + 1 < rows; ++row) {
        for (std::size_t column = 0; column + 1 < columns; ++column) {
            // With `first` 0 and four columns, the cell at row 1, column 2 has `below` 6 and
            // `above` 10, and so the triangles 6, 7, 11 and 6, 11, 10.
            const std::uint32_t below = first + row * columns + column;
            const std::uint32_t above = below + columns;
            allIndices.insert(allIndices.end(),
                              {below, below + 1, above + 1, below, above + 1, above});
        }
    }
    // Opaque and other pieces never share a batch, so its flag holds for this grid.
    if (!batches.back().opaque)
        return;
    const std::optional<Rect> box = UprightBox(
        toWorld, {vertices[0].position, vertices[columns - 1].position,
                  vertices[(rows - 1) * columns].position, vertices[rows * columns - 1].position});
    if (!box)
        return;
    cover.Add(*box);
    pieces.back().cover = box;
    // The box is already cut to the clip, so a clipped grid passes only if its clip fills the view
    // as well.
    const Rect whole{{0, 0}, view.pixelSize};
    if (box->min.x <= 0 && box->min.y <= 0 && box->max.x >= whole.max.x &&
        box->max.y >= whole.max.y) {
        // A later grid that fills the view replaces this, so the last one stands.
        firstShown = {batches.size() - 1, firstIndex};
    }
}

std::optional<Rect> Batcher::UprightBox(const Affine& toWorld, std::array<Vec2, 4> corners) const {
    const Affine toPixels = view.worldToPixels * toWorld;
    for (Vec2& corner : corners)
        corner = toPixels.Point(corner);
    // The grid's rows and columns run from its lower left corner, so an upright one has its
    // first and second corners on one row, and its first and third in one column.
    constexpr float Pixel = 1e-3f;
    const auto [lowerLeft, lowerRight, upperLeft, upperRight] = corners;
    const bool isUpright = std::abs(lowerLeft.y - lowerRight.y) < Pixel &&
                           std::abs(upperLeft.y - upperRight.y) < Pixel &&
                           std::abs(lowerLeft.x - upperLeft.x) < Pixel &&
                           std::abs(lowerRight.x - upperRight.x) < Pixel;
    if (!isUpright)
        return std::nullopt;
    // Reads the clip of the grid's own batch, so AddVertices() must have run for it just before.
    const Rect& shown = batches.back().clip.value_or(Rect{{0, 0}, view.pixelSize});
    return Rect{glm::max(glm::min(lowerLeft, upperRight), shown.min),
                glm::min(glm::max(lowerLeft, upperRight), shown.max)};
}

void Batcher::AddSprite(Paint paint, const Affine& toWorld, const Sprite& sprite, const Rect& area,
                        Color color, float borderScale) {
    const Vec2 pixelsPerUnit = PixelsPerUnit(toWorld);
    const Vec2 pixels = area.Size() * pixelsPerUnit;
    if (pixels.x == 0 || pixels.y == 0)
        return;

    const Vec2 size = sprite.size;
    const Sprite::Border& border = sprite.border;
    std::vector<Cut> columns = Slice(area.min.x, area.max.x, size.x * borderScale,
                                     border.left / size.x, border.right / size.x);
    std::vector<Cut> rows = Slice(area.min.y, area.max.y, size.y * borderScale,
                                  border.bottom / size.y, border.top / size.y);
    // Upright edges stay hard, so that sprites laid side by side show no seam.
    const bool isSpeck =
        sprite.texture && std::max(std::abs(pixels.x), std::abs(pixels.y)) < SpeckPixels;
    if (isSpeck || !IsUpright(view.worldToPixels * toWorld)) {
        // One pixel in the sprite's units: 0.02 at 50 pixels per unit. The test for empty areas
        // above keeps the divisor from being zero.
        Feather(columns, 1 / pixelsPerUnit.x);
        Feather(rows, 1 / pixelsPerUnit.y);
    }

    if (sprite.texture && IsClearWhereTextureIs(paint)) {
        // Beyond its ink the picture is clear, so the quads need not cover more than that.
        const Texture::Part inked = sprite.texture->Inked();
        const Vec2 whole(sprite.texture->Width(), sprite.texture->Height());
        // Ink from texel 16 to 48 of 64 crops to 0.25 and 0.75. Coming after the feathering, this
        // also drops the fade of an edge that the ink does not reach.
        const Vec2 low = Vec2(inked.min) / whole;
        const Vec2 high = Vec2(inked.max) / whole;
        columns = Cropped(columns, low.x, high.x);
        rows = Cropped(rows, low.y, high.y);
        if (columns.size() < 2 || rows.size() < 2)
            return;
    }

    std::vector<Vertex> vertices;
    vertices.reserve(rows.size() * columns.size());
    for (const Cut& row : rows) {
        for (const Cut& column : columns) {
            vertices.push_back({{column.position, row.position}, {column.uv, row.uv}, color});
            // Where a fading column and a fading row cross, both fades apply.
            vertices.back().color.a *= column.alpha * row.alpha;
        }
    }
    paint.texture = sprite.texture;
    AddGrid(paint, toWorld, vertices, columns.size(), DrawnScale(sprite, pixels));
}

void Batcher::PushClip(const Affine& toWorld, const Rect& area) {
    const Affine toPixels = view.worldToPixels * toWorld;
    const Vec2 start = toPixels.Point(area.min);
    Rect box{start, start};
    // A turned area clips to the upright box around its four corners, which is larger than the
    // area itself.
    for (const Vec2 corner :
         {area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 pixel = toPixels.Point(corner);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    const Rect outer = clips.empty() ? Rect{{0, 0}, view.pixelSize} : clips.back();
    // Clamping to the outer clip means that nested clips can only shrink. A box from 10 to 20 in
    // an outer one from 0 to 8 becomes 8 to 8, which is empty.
    clips.push_back(
        {glm::clamp(box.min, outer.min, outer.max), glm::clamp(box.max, outer.min, outer.max)});
}

void Batcher::PopClip() {
    if (!clips.empty())
        clips.pop_back();
}

std::uint32_t Batcher::AddVertices(const Paint& paint, const Affine& toWorld,
                                   std::span<const Vertex> vertices, std::size_t indexCount,
                                   float drawnScale) {
    const auto first = static_cast<std::uint32_t>(allVertices.size());
    // Textures, materials and masks may let what lies behind show through, so only plain colour
    // counts, and a single vertex with alpha below 1 rules it out.
    bool opaque = !paint.texture && !paint.material && paint.mask == MaskInteraction::None;
    for (Vertex vertex : vertices) {
        vertex.position = toWorld.Point(vertex.position);
        opaque = opaque && vertex.color.a >= 1;
        allVertices.push_back(vertex);
    }

    const auto clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    // Only the last batch may grow, since a batch is one unbroken run of indices.
    const bool continues = !batches.empty() && batches.back().paint == paint &&
                           batches.back().clip == clip && batches.back().opaque == opaque;
    if (!continues) {
        batches.push_back({paint, clip, opaque, drawnScale, drawnScale,
                           static_cast<std::uint32_t>(allIndices.size())});
    }
    // The indices are not there yet: the caller must append exactly `indexCount` of them before
    // anything else is added, or the runs of pieces and batches no longer match the array.
    pieces.push_back({first, static_cast<std::uint32_t>(vertices.size()),
                      static_cast<std::uint32_t>(allIndices.size()),
                      static_cast<std::uint32_t>(indexCount)});
    Batch& batch = batches.back();
    batch.indexCount += indexCount;
    // Pieces drawn at 0.5 and 2 leave the batch with 2 as its largest scale and 0.5 as its least.
    batch.drawnScale = std::max(batch.drawnScale, drawnScale);
    batch.leastDrawnScale = std::min(batch.leastDrawnScale, drawnScale);
    return first;
}

}  // namespace engine
