#pragma once

#include "engine/physics/placed_shape.h"

namespace engine {

class BodyProxy;
class ColliderProxy;

/// A solid collider's pieces in the solver: on its RigidBody, or on a static body of their own.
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

    void SetShape(const PlacedShape& placed);
    /// Notes the collider's layer, and returns whether it differs from the last one. Then the
    /// contacts of the bodies that move must be judged anew (Simulation does it for all at once):
    /// ground meets only those, and that costs less than making the fixtures anew.
    bool SetLayer(int layer);
    /// Fixtures on a RigidBody follow that instead.
    void MoveTo(const b2Transform& pose);

private:
    bool Overwrite(size_t index, const Piece& piece);
    void Add(const Piece& piece);
    void Truncate(size_t count);

    ColliderProxy& owner;
    Setup setup;
    int layer;
    b2Body* body;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine
