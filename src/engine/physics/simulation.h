#pragma once

#include <memory>

#include "engine/physics/body_lookup.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/body_reach.h"
#include "engine/physics/collider_proxy.h"
#include "engine/physics/overlap_memo.h"
#include "engine/physics/touch_list.h"

namespace engine {

/// The solver's world, with the proxies of all bodies and colliders.
class Simulation {
public:
    /// `settings` is the project's "physics" section.
    explicit Simulation(const Data& settings);

    Vec2 Gravity() const { return FromBox2D(world.GetGravity()); }

    void Add(RigidBody& body);
    void Add(Collider& collider);
    void ReportEndOf(const Collider& collider) const;

    /// Calls `visit` with each collider on those layers that takes part, in order of creation.
    template <typename Visit>
    void ForEachPresent(LayerMask layers, Visit&& visit) {
        for (const auto& proxy : colliders) {
            if (proxy->Owner() && layers.Has(proxy->Layer()) && proxy->Refresh()) {
                visit(*proxy);
            }
        }
    }

    /// Takes in all that changed in the scene, and lets ground that moved carry and push bodies.
    void CatchUp();
    void Step();

private:
    void ReportTouches();
    void RefilterMovingBodies();

    ContactRules rules;
    b2World world;
    /// Has no fixtures: moving it only asks the world to look for new contacts before its step.
    b2Body* newContactsFlag;
    BodyLookup bodyLookup;
    // Colliders come second, so that their fixtures go before the bodies that hold them.
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    uint32_t nextSerial = 0;
    BodyReach reach;
    TouchList touches;
    TouchList touchesBefore;
    OverlapMemo overlaps;
};

}  // namespace engine
