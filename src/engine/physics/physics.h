#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "engine/scene/project.h"

namespace engine {

class Simulation;

/// Where a cast met a collider. One that starts inside it has distance 0, its start as the point,
/// and a normal against its direction.
struct Hit {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Steps the bodies and answers questions about colliders. Queries see triggers too, see every
/// node where it is now, and report a collider once.
class Physics final : public Service {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// Reads the project's "physics" section.
    Physics();
    ~Physics() override;

    Vec2 Gravity() const;

    /// Nearest first. Without a direction, the colliders that contain `origin`.
    std::vector<Hit> RayCast(Vec2 origin, Vec2 direction, float distance = Unlimited,
                             LayerMask layers = LayerMask::All());
    /// What RayCast gives for each of `origins`, in one pass over the colliders: cheaper for a row
    /// of parallel rays than a pass for each.
    std::vector<std::vector<Hit>> RayCasts(std::span<const Vec2> origins, Vec2 direction,
                                           float distance = Unlimited,
                                           LayerMask layers = LayerMask::All());
    /// Sweeps an upright box. Nearest first.
    std::vector<Hit> BoxCast(Vec2 centre, Vec2 size, Vec2 direction, float distance,
                             LayerMask layers = LayerMask::All());
    /// In the order in which the colliders were created.
    std::vector<Ref<Collider>> OverlapBox(Vec2 centre, Vec2 size,
                                          LayerMask layers = LayerMask::All());
    std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());

    void OnPhase(Phase phase) override;

private:
    friend class Collider;
    friend class RigidBody;

    std::unique_ptr<Simulation> simulation;
};

}  // namespace engine
