#pragma once

#include "world/prelude.h"

namespace world {

/// The degrees by which a light that hangs straight down must turn to shine on `target`.
inline float BeamTilt(Vec2 light, Vec2 target) {
    return Degrees(std::asin(std::clamp(Normalized(target - light).x, -1.0f, 1.0f)));
}

/// Longer than the way to `target`, so that a beam's end is never seen.
inline float BeamLength(Vec2 light, Vec2 target) {
    return glm::distance(light, target) + 5;
}

}  // namespace world
