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
        int layer = 0;
        float friction = 0;
        float bounce = 0;

        bool operator==(const Setup&) const = default;
    };

    FixtureSet(ColliderProxy& owner, b2World& world, const Setup& setup);
    ~FixtureSet();
    FixtureSet(const FixtureSet&) = delete;
    FixtureSet& operator=(const FixtureSet&) = delete;

    static ColliderProxy& OwnerOf(b2Fixture& fixture);
    const Setup& GetSetup() const { return setup; }

    void SetShape(const PlacedShape& placed);
    /// Fixtures on a RigidBody follow that instead.
    void MoveTo(const b2Transform& pose);

private:
    bool Overwrite(size_t index, const Piece& piece);
    void Add(const Piece& piece);
    void Truncate(size_t count);

    ColliderProxy& owner;
    Setup setup;
    b2Body* body;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine
