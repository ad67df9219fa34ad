#pragma once

#include "engine/physics/box2d_math.h"
#include "engine/physics/rigid_body.h"

namespace engine {

/// A RigidBody's counterpart in the solver. The component and its node hold the truth: they are
/// copied in before every step, and the result is copied back.
class BodyProxy {
public:
    BodyProxy(RigidBody& owner, b2World& world);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    /// nullptr when the component has not been created yet, or has ended.
    static BodyProxy* Of(const RigidBody& body) { return body.proxy; }
    static BodyProxy* Of(b2Body& body);
    /// The component has ended; the proxy waits to be swept away.
    void Orphan();
    RigidBody* Owner() const { return owner; }
    b2Body& Body() const { return *body; }

    /// Takes over the node's place and the kind of body.
    void Sync();
    /// Whether the last Sync found that the node above had moved.
    bool MovedWithParent() const { return movedWithParent; }
    void NoteShapeChange() { massIsStale = true; }
    /// How far the last step took the body.
    float LastTravel() const { return lastTravel; }
    /// Moves the node and the body, along the axes that are not frozen.
    void Shift(Vec2 offset);
    void BeforeStep();
    void AfterStep();

private:
    bool Moves() const { return body->IsEnabled() && body->GetType() != b2_staticBody; }
    /// `vector` without its frozen parts.
    Vec2 Freed(Vec2 vector) const;
    void UpdateMass();
    void ApplyForces();

    RigidBody* owner;
    b2Body* body;
    uint32_t matrixVersion = 0;
    Affine parentMatrix;
    bool movedWithParent = false;
    bool placeIsUsable = false;
    bool massIsStale = true;
    Vec2 positionBeforeStep{0};
    float angleBeforeStep = 0;
    float lastTravel = 0;
};

}  // namespace engine
