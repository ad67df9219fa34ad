#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/line_strip.h"
#include "engine/render/renderer.h"

namespace engine {

/// A smooth-edged band through points in the node's space.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<LineRenderer>& type);

    void Draw(Batcher& batcher) override;

    std::vector<Vec2> Points;
    float Width = 0.1f;
    /// From the first point to the last, by length; it multiplies the renderer's colour.
    Gradient ColorGradient;
    /// Joins the last point to the first.
    bool Loop = false;

private:
    /// The distinct points, and one more wherever the gradient has a key.
    std::vector<LinePoint> Trace() const;
};

}  // namespace engine
