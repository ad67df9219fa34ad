#pragma once

#include "engine/core/random.h"
#include "world/prelude.h"

namespace world {

/// A torque of a strength between the two, in either direction.
inline float RandomSpin(float least, float most) {
    Random& random = The<Random>();
    const float direction = random.Range(-1, 1) >= 0 ? 1 : -1;
    return direction * random.Range(least, most);
}

}  // namespace world
