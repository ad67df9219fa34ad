#pragma once

#include "engine/core/math.h"
#include "engine/render/batcher.h"
#include "engine/render/gl/device.h"

namespace engine::gl {

/// The pixels that lie in both.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// The pixels that the batch may paint on its target.
inline Rect Scissor(const Batcher::Batch& batch, const Target& target) {
    const Vec2 corner = target.viewport.min;
    return batch.clip ? Rect{corner + batch.clip->min, corner + batch.clip->max} : target.viewport;
}

}  // namespace engine::gl
