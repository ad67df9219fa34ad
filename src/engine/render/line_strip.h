#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace engine {

/// A place on a line's middle.
struct LinePoint {
    Vec2 position{0, 0};
    float along = 0;  ///< the fraction of the line's length up to here
    Color color;
};

/// The vertices across a line: outside and inside of its right edge, then of its left.
inline constexpr std::size_t LineStripColumns = 4;

/// A grid of LineStripColumns columns that covers a line with mitred joins and flat ends, its edges
/// fading over `pixel`. u runs along it, and v from 0 on its right to 1 on its left. A closed line
/// repeats its first point at the end. Neighbouring points must differ.
std::vector<Vertex> LineStrip(std::span<const LinePoint> points, float width, bool closed,
                              float pixel);

}  // namespace engine
