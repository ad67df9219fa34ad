#include "engine/render/line_strip.h"

#include <algorithm>

namespace engine {
namespace {

/// Where a corner between the directions `in` and `out` goes when both its sides move one unit to
/// their left. Sharp corners are cut short. Neither direction may be zero.
Vec2 Mitre(Vec2 in, Vec2 out) {
    const Vec2 first = glm::normalize(Vec2(-in.y, in.x));
    const Vec2 second = glm::normalize(Vec2(-out.y, out.x));
    constexpr float SharpestCorner = 0.125f;
    return (first + second) / std::max(1 + glm::dot(first, second), SharpestCorner);
}

void AddRow(std::vector<Vertex>& vertices, const LinePoint& point, Vec2 side, float wanted,
            float pixel, float alpha) {
    // A line thinner than a pixel gets fainter instead, or it would break up into dots.
    const float width = std::max(wanted, pixel);
    Color solid = point.color;
    solid.a *= alpha * wanted / width;
    Color clear = solid;
    clear.a = 0;

    const auto add = [&](float offset, Color color) {
        vertices.push_back(
            {point.position + side * offset, {point.along, 0.5f + offset / width}, color});
    };
    add(-(width + pixel) / 2, clear);
    add(-(width - pixel) / 2, solid);
    add((width - pixel) / 2, solid);
    add((width + pixel) / 2, clear);
}

LinePoint Moved(LinePoint point, Vec2 offset) {
    point.position += offset;
    return point;
}

}  // namespace

std::vector<Vertex> LineStrip(std::span<const LinePoint> points, float width, bool closed,
                              float pixel) {
    std::vector<Vertex> vertices;
    if (points.size() < 2)
        return vertices;
    vertices.reserve((points.size() + 2) * LineStripColumns);

    const std::size_t last = points.size() - 1;
    const auto piece = [&](std::size_t i) { return points[i + 1].position - points[i].position; };
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 in = piece(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec2 out = piece(i < last ? i : closed ? 0 : last - 1);
        const Vec2 side = Mitre(in, out);
        if (closed || (i > 0 && i < last)) {
            AddRow(vertices, points[i], side, width, pixel, 1);
            continue;
        }
        const Vec2 half = in * std::min(pixel / glm::length(in), 1.0f) / 2.0f;
        AddRow(vertices, Moved(points[i], -half), side, width, pixel, i == 0 ? 0 : 1);
        AddRow(vertices, Moved(points[i], half), side, width, pixel, i == 0 ? 1 : 0);
    }
    return vertices;
}

}  // namespace engine
