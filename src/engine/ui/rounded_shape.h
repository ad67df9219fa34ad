#pragma once

#include "engine/render/batcher.h"

namespace engine {

/// A rectangle with round corners and smooth edges, filled or as an outline.
struct RoundedShape {
    void Draw(Batcher& batcher, const Paint& paint, const Affine& toWorld, Color color) const;

    Rect area;
    float radius = 0;
    float outline = 0;  ///< 0: filled
};

}  // namespace engine
