#pragma once

#include "engine/physics/fixture_set.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class BodyLookup;
class BodyReach;
class ContactRules;

class Scenes;

/// What the physics keeps of a Collider. Nothing tells it of changes: it looks for them when it is
/// needed, so that a collider which is switched off and on again between two steps costs nothing.
class ColliderProxy {
public:
    ColliderProxy(Collider& owner, uint32_t serial, BodyLookup& bodies);

    /// The component has ended; the proxy waits to be swept away.
    void Orphan();
    Collider* Owner() const { return owner; }
    /// Counts the colliders in the order of their creation. Orders must rest on it, since
    /// addresses differ from run to run.
    uint32_t Serial() const { return serial; }
    int Layer() const;
    const Ref<RigidBody>& Body();

    /// Brings Placed() up to date. False while the collider takes no part.
    bool Refresh();
    const PlacedShape& Placed() const { return placed; }
    /// Counts the times that Placed() was placed anew.
    uint32_t Placement() const { return placement; }
    /// Brings the solver's copy up to date. True when the fixtures kept have changed layer, or
    /// been parked or taken back into use, so that contacts must be judged anew. Ground
    /// out of `reach`, or on a layer that meets nothing, is left where the solver has it: moving
    /// its fixtures costs the broad phase a search for each, and nothing could meet them there.
    bool Sync(b2World& world, const ContactRules& rules, const BodyReach& reach);
    /// Whether the collider is switched off and its fixtures are kept, meeting nothing.
    bool IsParked() const { return parked; }
    /// Whether Sync has left the fixtures behind.
    bool IsBehind() const { return fixturesNeedShape || fixturesNeedPose; }

    /// Notes how ground has moved since the last call, and returns whether it has.
    bool TakeMotion();
    /// How far that motion took a point that was fixed to the collider.
    Vec2 Displacement(Vec2 point) const;

private:
    /// The collider's place when its motion was last taken.
    struct Mark {
        Affine matrix;
        uint32_t outlineVersion;
    };

    void Place();

    Collider* owner;
    uint32_t serial;
    const Scenes& scenes;
    BodyLookup& bodies;
    Ref<RigidBody> body;
    /// Unlike `body`, tells an ended body from none.
    ObjectId bodyId;
    uint64_t ancestryVersion = 0;
    /// The tree's version when `body` was last looked for.
    uint64_t bodyFoundAt = 0;

    PlacedShape placed;
    uint32_t placement = 0;
    /// From the collider's space to that of the body, as built into the shape.
    Affine builtIn;
    uint32_t matrixVersion = 0;
    uint32_t outlineVersion = 0;
    bool placeIsUsable = false;

    std::optional<FixtureSet> fixtures;
    bool fixturesNeedShape = false;
    bool fixturesNeedPose = false;
    bool parked = false;

    std::optional<Mark> mark;
    std::optional<Affine> motion;
};

}  // namespace engine
