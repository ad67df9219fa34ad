#pragma once

#include <array>

#include "engine/physics/box2d_math.h"
#include "engine/scene/project.h"

namespace engine {

class ColliderProxy;

/// Decides which colliders meet, and which of their contacts the solver heeds.
class ContactRules final : public b2ContactFilter, public b2ContactListener {
public:
    /// `apart` maps a layer to the layers that it does not meet; it may be nullptr.
    explicit ContactRules(const Data* apart);

    bool Meet(const ColliderProxy& a, const ColliderProxy& b) const;
    bool MeetsNothing(int layer) const { return keptApart[layer] == LayerMask::All(); }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override;

private:
    std::array<LayerMask, 32> keptApart{};
};

}  // namespace engine
