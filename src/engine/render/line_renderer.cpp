/*
 * Draws a band along a list of points, coloured by a gradient over its length. Draw asks Trace for
 * the distinct points with their colours, has LineStrip turn them into a grid of vertices and
 * hands that to the batcher. Everything stays in the node's space, and the batcher gets the matrix
 * to the world.
 */
#include "engine/render/line_renderer.h"

#include <set>

#include "engine/scene/type_info.h"

namespace engine {
namespace {

/// As a fraction of the line's length; closer points would give a piece no sound direction.
constexpr float ShortestPiece = 1e-4f;

float Length(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

// The set sorts the times and merges equal ones, which Trace relies on when it searches for the
// next key.
std::set<float> KeyTimes(const Gradient& gradient) {
    std::set<float> times;
    for (const auto& key : gradient.colorKeys)
        times.insert(key.time);
    for (const auto& key : gradient.alphaKeys)
        times.insert(key.time);
    return times;
}

}  // namespace

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(TypeInfo<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Points", &LineRenderer::Points);
    type.Field("Width", &LineRenderer::Width);
    type.Field("Gradient", &LineRenderer::ColorGradient);
    type.Field("Loop", &LineRenderer::Loop);
}

void LineRenderer::Draw(Batcher& batcher) {
    const Affine toWorld = GetNode().DrawnMatrix();
    const Vec2 pixelsPerUnit = batcher.PixelsPerUnit(toWorld);
    // A scale of zero on either axis leaves nothing to see, and on both it would make the division
    // below fail.
    if (Width <= 0 || Alpha() <= 0 || pixelsPerUnit.x * pixelsPerUnit.y == 0)
        return;

    // One pixel in the node's units, by the mean of both scales: 150 and 50 pixels per unit give 2
    // / 200 = 0.01.
    const float pixel = 2 / (pixelsPerUnit.x + pixelsPerUnit.y);
    batcher.AddGrid(GetPaint(), toWorld, LineStrip(Trace(), Width, Loop, pixel), LineStripColumns);
}

std::vector<LinePoint> LineRenderer::Trace() const {
    std::vector<Vec2> path = Points;
    if (Loop && !path.empty())
        path.push_back(Points.front());
    const float length = Length(path);
    // Catches an empty path, a single point, points that all coincide and a length that is NaN,
    // before path[0] is read or anything is divided by the length.
    if (!(length > 0))
        return {};

    std::vector<LinePoint> traced;
    // Measures from the last point kept, not the last one offered, so a run of tiny steps still
    // yields a point once they add up.
    const auto add = [&](Vec2 position, float along) {
        if (!traced.empty() &&
            glm::distance(position, traced.back().position) < ShortestPiece * length)
            return;
        traced.push_back({position, along, ColorGradient.Evaluate(along) * GetColor()});
    };
    const std::set<float> keys = KeyTimes(ColorGradient);
    float from = 0;
    add(path[0], from);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float to = from + glm::distance(path[i - 1], path[i]) / length;
        // Colours are evaluated only at points, so a key inside a piece needs its own. With (0,
        // 0), (4, 0), (4, 4), a key at 0.25 lies between 0 and 0.5, halfway along the first piece,
        // and adds (2, 0). Keys at either end are left to the points there, so `to - from` is
        // above zero here.
        for (auto key = keys.upper_bound(from); key != keys.end() && *key < to; ++key) {
            add(Lerp(path[i - 1], path[i], (*key - from) / (to - from)), *key);
        }
        add(path[i], to);
        from = to;
    }
    return traced;
}

}  // namespace engine
