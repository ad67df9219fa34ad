#pragma once

#include <functional>

#include "engine/physics/physics.h"
#include "world/prelude.h"

namespace world {

/// A row of `rayNum` + 1 parallel rays, spread evenly over `length` and centred on `origin`.
class Raycaster {
public:
    /// Rays that point down are cast from left to right, or with `startsAtEnd` from right to left.
    Raycaster(int rayNum, bool startsAtEnd, Vec2 origin, Vec2 direction, float length);

    /// Hands `visit` the hits of one ray after another, until it returns true. All are cast
    /// first, so a visit may change the world only when it ends the search.
    void RayCast(float distance, LayerMask layers,
                 const std::function<bool(const Hit&)>& visit) const;

private:
    int rayNum;
    Vec2 origin;
    Vec2 direction;
    float length;
    int startIndex;
    int endIndex;
};

}  // namespace world
