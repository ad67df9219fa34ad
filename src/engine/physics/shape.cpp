#include "engine/physics/shape.h"

#include <array>
#include <optional>

#include "engine/physics/convex_pieces.h"

namespace engine {
namespace {

/// Filled in by hand, since b2PolygonShape::Set aborts on what it takes for a sliver.
b2PolygonShape MakePolygon(std::span<const Vec2> corners) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 side = corners[(i + 1) % corners.size()] - corners[i];
        polygon.m_vertices[i] = ToBox2D(corners[i]);
        polygon.m_normals[i] = ToBox2D(glm::normalize(Vec2(side.y, -side.x)));
        polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
    }
    return polygon;
}

/// Whether four corners, counter-clockwise, are so far from thin or flat that ConvexPieces would
/// hand them back as they are: each turn of a parallelogram is its area, and the diagonal is
/// shorter than two sides together. Twice the margins allow for rounding.
bool IsPlainParallelogram(std::span<const Vec2, 4> corners) {
    const Vec2 along = corners[1] - corners[0];
    const Vec2 across = corners[3] - corners[0];
    const float area = Cross(along, across);
    const float sides = glm::length(along) + glm::length(across);
    return std::ranges::all_of(corners, [](Vec2 corner) { return IsUsable(corner); }) &&
           std::min(glm::length(along), glm::length(across)) >= 2 * WeldDistance &&
           area >= 2 * SmallestArea && area > 2 * StraightDistance * sides;
}

}  // namespace

void Shape::Reset(const Affine& placement) {
    transform = placement;
    pieces.clear();
}

void Shape::AddCircle(Vec2 centre, float radius) {
    centre = transform.Point(centre);
    radius *= std::max(glm::length(transform.x), glm::length(transform.y));
    if (IsUsable(centre) && IsUsable(radius) && radius >= WeldDistance) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(centre);
        circle.m_radius = radius;
        pieces.push_back({circle});
    }
}

void Shape::AddBox(Vec2 centre, Vec2 size) {
    const Rect box = Rect::Around(centre, size);
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    // Most boxes, such as those of the queries, need no search for convex pieces, which would
    // allocate on every call.
    const std::array<Vec2, 4> placed{transform.Point(corners[0]), transform.Point(corners[1]),
                                     transform.Point(corners[2]), transform.Point(corners[3])};
    if (IsPlainParallelogram(placed)) {
        pieces.push_back({MakePolygon(placed)});
        return;
    }
    AddPolygon(corners);
}

void Shape::AddPolygon(std::span<const Vec2> outline) {
    for (const std::vector<Vec2>& corners : ConvexPieces(Placed(outline))) {
        pieces.push_back({MakePolygon(corners)});
    }
}

void Shape::AddLine(std::span<const Vec2> points) {
    std::optional<Vec2> from;
    for (const Vec2 point : points) {
        const Vec2 to = transform.Point(point);
        if (!IsUsable(to)) {
            continue;
        }
        if (!from) {
            from = to;
        } else if (glm::distance(*from, to) >= WeldDistance) {
            // Box2D's chains block from one side only.
            b2EdgeShape edge;
            edge.SetTwoSided(ToBox2D(*from), ToBox2D(to));
            pieces.push_back({edge});
            from = to;
        }
    }
}

std::vector<Vec2> Shape::Placed(std::span<const Vec2> points) const {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 point : points) {
        if (const Vec2 moved = transform.Point(point); IsUsable(moved)) {
            placed.push_back(moved);
        }
    }
    return placed;
}

}  // namespace engine
