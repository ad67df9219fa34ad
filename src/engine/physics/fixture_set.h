#pragma once

#include "engine/physics/placed_shape.h"

namespace engine {

class BodyProxy;
class BodyReach;
class ColliderProxy;

/// A solid collider's pieces in the solver: on its RigidBody, or on static bodies of their own, a
/// few pieces to each, so that a long outline can move in the solver only where a body is near.
class FixtureSet {
public:
    /// What the fixtures are made with. When one of these changes, they are made anew.
    struct Setup {
        BodyProxy* holder = nullptr;
        float friction = 0;
        float bounce = 0;

        bool operator==(const Setup&) const = default;
    };

    FixtureSet(ColliderProxy& owner, b2World& world, const Setup& setup, int layer);
    ~FixtureSet();
    FixtureSet(const FixtureSet&) = delete;
    FixtureSet& operator=(const FixtureSet&) = delete;

    static ColliderProxy& OwnerOf(b2Fixture& fixture);
    const Setup& GetSetup() const { return setup; }

    /// When only the outline changed, not the number of pieces, groups of pieces out of `reach`
    /// keep their old place in the broad phase: false then, and they wait for a later call.
    bool SetShape(const PlacedShape& placed, const BodyReach* reach = nullptr);
    /// Notes the collider's layer, and returns whether it differs from the last one. Then the
    /// contacts of the bodies that move must be judged anew (Simulation does it for all at once):
    /// ground meets only those, and that costs less than making the fixtures anew.
    bool SetLayer(int layer);
    /// Fixtures on a RigidBody follow that instead. Pieces out of `reach` are left where they
    /// are: false then, and they wait for a later call.
    bool MoveTo(const b2Transform& pose, const BodyReach* reach = nullptr);
    /// Around the fixtures where the solver has them.
    Rect SolverBounds() const;

private:
    /// Static bodies hold this many pieces each.
    static constexpr size_t GroupSize = 8;

    enum class Written { Same, Changed, Impossible };

    Written Overwrite(size_t index, const Piece& piece);
    /// Tells the broad phase of the groups' new outlines and place, as far as `reach` allows.
    /// Groups of a RigidBody are none: those fixtures follow the body.
    bool PlaceGroups(const b2Transform& pose, const BodyReach* reach);
    void Add(const Piece& piece);
    void Truncate(size_t count);
    /// Around the group's pieces at `pose`.
    Rect GroupBounds(size_t group, const b2Transform& pose) const;

    ColliderProxy& owner;
    b2World& world;
    Setup setup;
    int layer;
    /// The RigidBody's, or the first group's.
    b2Body* body;
    std::vector<b2Body*> groups;
    std::vector<Rect> groupBounds;
    /// Groups whose pieces have changed since the broad phase last heard of them.
    std::vector<bool> groupIsStale;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine
