#include "engine/ui/rounded_shape.h"

namespace engine {
namespace {

/// Adds the closed line that runs `inset` inside the shape's edge.
void AddRing(std::vector<Vertex>& vertices, const RoundedShape& shape, int steps, float inset,
             Color color) {
    const Vec2 size = shape.area.Size();
    const Vec2 half = glm::max(size / 2.f - inset, Vec2(0));
    const float radius = std::clamp(shape.radius - inset, 0.f, std::min(half.x, half.y));
    const size_t first = vertices.size();
    const Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = shape.area.Centre() + quadrants[corner] * (half - radius);
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = centre + Rotated({radius, 0}, 90.f * corner + 90.f * step / steps);
            vertices.push_back({point, (point - shape.area.min) / size, color});
        }
    }
    vertices.push_back(vertices[first]);
}

/// Fills the part of a convex outline between its points `from` and `to` and the chord that joins
/// them: one triangle on the chord, then the same on each side of it, ever smaller towards the
/// edge.
void AddFill(std::vector<std::uint32_t>& indices, std::uint32_t from, std::uint32_t to) {
    if (to - from < 2)
        return;
    const std::uint32_t middle = (from + to) / 2;
    indices.insert(indices.end(), {from, middle, to});
    AddFill(indices, from, middle);
    AddFill(indices, middle, to);
}

/// The triangles that fill a closed convex outline, whose last point is its first again. A
/// software rasteriser shades whole blocks of pixels wherever the edge of a triangle passes, so
/// the slivers of a fan from the middle would cost it several times the area that they fill;
/// these are as broad as they can be.
std::vector<std::uint32_t> FillOfOutline(std::size_t points) {
    const auto last = static_cast<std::uint32_t>(points - 1);
    const std::uint32_t third = last / 3;
    std::vector<std::uint32_t> indices{0, third, 2 * third};
    AddFill(indices, 0, third);
    AddFill(indices, third, 2 * third);
    AddFill(indices, 2 * third, last);
    return indices;
}

}  // namespace

void RoundedShape::Draw(Batcher& batcher, const Paint& paint, const Affine& toWorld,
                        Color color) const {
    const Vec2 size = area.Size();
    const float pixel = 1 / batcher.PixelsPerUnit(toWorld).x;
    const float depth = std::min(size.x, size.y) / 2;
    if (depth <= 0 || !std::isfinite(pixel)) {
        return;
    }
    // Enough to keep each chord within a tenth of a pixel of its arc.
    const float radiusInPixels = std::clamp(radius, 0.f, depth) / pixel;
    const int steps = 1 + static_cast<int>(std::min(1.8f * std::sqrt(radiusInPixels), 63.f));

    // A line thinner than a pixel is drawn fainter instead.
    const float width = std::max(outline, pixel);
    if (outline > 0) {
        color.a *= outline / width;
    }

    std::vector<Vertex> vertices;
    AddRing(vertices, *this, steps, -pixel / 2, color.WithAlpha(0));
    const size_t columns = vertices.size();
    AddRing(vertices, *this, steps, pixel / 2, color);
    if (outline > 0 && width < depth) {
        AddRing(vertices, *this, steps, width - pixel / 2, color);
        AddRing(vertices, *this, steps, width + pixel / 2, color.WithAlpha(0));
        batcher.AddGrid(paint, toWorld, vertices, columns);
        return;
    }
    // The smooth edge, then what it encloses.
    batcher.AddGrid(paint, toWorld, vertices, columns);
    const std::span<const Vertex> inside = std::span(vertices).subspan(columns);
    batcher.AddTriangles(paint, toWorld, inside, FillOfOutline(inside.size()));
}

}  // namespace engine
