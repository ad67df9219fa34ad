#pragma once

#include <functional>

#include "engine/physics/physics.h"
#include "world/prelude.h"

namespace world {

/// A row of `rayNum` + 1 parallel rays, spread evenly over `length` and centred on `origin`.
struct Raycaster {
    /// Casts one ray after another and hands `visit` each hit, until it returns true.
    void RayCast(float distance, LayerMask layers,
                 const std::function<bool(const Hit&)>& visit) const;

    int rayNum = 1;
    /// Rays that point down are cast from left to right unless this is set.
    bool startsAtEnd = false;
    Vec2 origin{0};
    Vec2 direction{0, -1};
    float length = 0;
};

}  // namespace world
