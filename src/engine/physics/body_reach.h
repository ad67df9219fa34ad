#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/body_proxy.h"

namespace engine {

/// Where the dynamic bodies could meet ground before the physics next catches up: around each,
/// room for what the broad phase adds to its boxes, for what carrying a rider looks at, and for
/// the travel of a step. Ground outside it can wait to be placed in the solver.
class BodyReach {
public:
    void Measure(std::span<const std::unique_ptr<BodyProxy>> bodies);
    bool Meets(const Rect& area) const;

private:
    std::vector<Rect> areas;
};

}  // namespace engine
