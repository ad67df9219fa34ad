/*
 * Keeps a Box2D body and the RigidBody it stands for in agreement. Sync carries the node's place
 * and the body's type into Box2D, BeforeStep hands over velocities, settings and gathered forces,
 * and AfterStep writes the outcome of the world's step back to the node and the owner. The node's
 * matrix version tells whether the node has changed since the two last agreed.
 */
#include "engine/physics/body_proxy.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Box2D turns a mass of 0 or less into 1, so such masses are raised to this instead.
constexpr float SmallestMass = 1e-4f;

b2BodyType ToBox2D(BodyType type) {
    if (type == BodyType::Dynamic) {
        return b2_dynamicBody;
    }
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// For a mass of 1, spread evenly. A body without area turns as if that lay 1 from its centre.
b2MassData UnitMass(const b2Body& body) {
    b2MassData sum{0, {0, 0}, 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        sum.mass += part.mass;
        sum.center += part.mass * part.center;
        sum.I += part.I;
    }
    if (sum.mass <= 0) {
        return {1, {0, 0}, 1};
    }
    const b2Vec2 centre = (1 / sum.mass) * sum.center;
    // Box2D takes the centre's share off again, and aborts if rounding leaves nothing.
    return {1, centre, std::max(sum.I / sum.mass, centre.LengthSquared() * 1.001f + 1e-6f)};
}

}  // namespace

// The body and the owner both store this proxy's address, so it must not move in memory.
BodyProxy::BodyProxy(RigidBody& owner, b2World& world) : owner(&owner) {
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world.CreateBody(&definition);
    owner.proxy = this;
}

// Takes the body's fixtures along. The world must still exist, and must not be in the middle of a
// step.
BodyProxy::~BodyProxy() {
    body->GetWorld()->DestroyBody(body);
}

BodyProxy* BodyProxy::Of(b2Body& body) {
    return reinterpret_cast<BodyProxy*>(body.GetUserData().pointer);
}

// Cuts the link in both directions. Afterwards the owner is null, so Sync, Shift, BeforeStep and
// AfterStep must no longer be called.
void BodyProxy::Orphan() {
    std::exchange(owner, nullptr)->proxy = nullptr;
}

void BodyProxy::Sync() {
    const Node& node = owner->GetNode();
    const Ref<Node> parent = node.Parent();
    const Affine above = parent ? parent->Matrix() : Affine();
    movedWithParent = std::exchange(parentMatrix, above) != above;
    // An unchanged version leaves the body where it is, and `placeIsUsable` as it was last found.
    if (std::exchange(matrixVersion, node.MatrixVersion()) != node.MatrixVersion()) {
        const float angle = Radians(node.Rotation());
        placeIsUsable = IsUsable(node.Position()) && IsUsable(angle);
        if (placeIsUsable) {
            body->SetTransform(ToBox2D(node.Position()), angle);
        }
    }
    body->SetEnabled(placeIsUsable && owner->IsRunning() && owner->Simulated);
    if (body->GetType() != ToBox2D(owner->Kind) ||
        body->IsFixedRotation() != owner->FreezeRotation) {
        // Changing either one makes Box2D compute the mass from the fixtures again, which
        // overwrites the mass set by UpdateMass.
        body->SetType(ToBox2D(owner->Kind));
        body->SetFixedRotation(owner->FreezeRotation);
        massIsStale = true;
    }
}

// Moves the node first and lets Sync bring the body after it. Frozen axes stay where they are.
void BodyProxy::Shift(Vec2 offset) {
    owner->GetNode().Translate(Freed(offset));
    Sync();
}

void BodyProxy::BeforeStep() {
    if (Moves()) {
        // Must come first: new mass data can move the centre of mass, about which pushes turn the
        // body, and makes Box2D adjust the velocity that is set next.
        UpdateMass();
        const float spin = owner->FreezeRotation ? 0 : UsableOrZero(owner->AngularVelocity);
        body->SetLinearVelocity(ToBox2D(Freed(UsableOrZero(owner->Velocity))));
        body->SetAngularVelocity(Radians(spin));
        body->SetGravityScale(UsableOrZero(owner->GravityScale));
        body->SetLinearDamping(std::max(UsableOrZero(owner->Drag), 0.f));
        body->SetAngularDamping(std::max(UsableOrZero(owner->AngularDrag), 0.f));
        body->SetBullet(owner->Continuous);
        ApplyForces();
        positionBeforeStep = FromBox2D(body->GetPosition());
        angleBeforeStep = body->GetAngle();
    }
    // Also dropped for a body that does not move, or they would pile up and all act at once when
    // it is freed.
    owner->pendingForce = {0, 0};
    owner->pendingTorque = 0;
    owner->pendingPushes.clear();
}

void BodyProxy::AfterStep() {
    lastTravel = 0;
    if (!Moves()) {
        return;
    }
    // Box2D cannot freeze an axis, so what the step did along one is taken back.
    const Vec2 reached = FromBox2D(body->GetPosition());
    // Measured before frozen axes are put back. With FreezeX, a step from (0, 5) to (3, 1) counts
    // as a travel of 5, but the node goes to (0, 1), and the next Sync moves the body there.
    lastTravel = glm::length(reached - positionBeforeStep);
    const Vec2 position{owner->FreezeX ? positionBeforeStep.x : reached.x,
                        owner->FreezeY ? positionBeforeStep.y : reached.y};
    owner->Velocity = Freed(FromBox2D(body->GetLinearVelocity()));
    owner->AngularVelocity = Degrees(body->GetAngularVelocity());

    Node& node = owner->GetNode();
    // A body that stayed put does not write to its node, and so leaves the node's version alone.
    if (position != positionBeforeStep) {
        node.SetPosition(position);
    }
    if (body->GetAngle() != angleBeforeStep) {
        node.SetRotation(Degrees(body->GetAngle()));
    }
    // Otherwise the next Sync reads the node, and puts the body there or out of play.
    const bool agrees = position == reached && IsUsable(position);
    matrixVersion = agrees ? node.MatrixVersion() : 0;
}

Vec2 BodyProxy::Freed(Vec2 vector) const {
    return {owner->FreezeX ? 0 : vector.x, owner->FreezeY ? 0 : vector.y};
}

void BodyProxy::UpdateMass() {
    const float mass = std::max(UsableOrZero(owner->Mass), SmallestMass);
    // The exact comparison works because Box2D returns the very mass it was given. A body that is
    // not dynamic keeps its stale mark until it becomes so.
    if (body->GetType() == b2_dynamicBody && (massIsStale || body->GetMass() != mass)) {
        const b2MassData unit = UnitMass(*body);
        const b2MassData data{mass, unit.center, unit.I * mass};
        body->SetMassData(&data);
        massIsStale = false;
    }
}

void BodyProxy::ApplyForces() {
    body->ApplyForceToCenter(ToBox2D(UsableOrZero(owner->pendingForce)), true);
    body->ApplyTorque(UsableOrZero(owner->pendingTorque), true);
    for (const auto& [force, point] : owner->pendingPushes) {
        // A push with one unusable half is left out entirely, since a zero in place of the point
        // would make it act at the world's origin.
        if (IsUsable(force) && IsUsable(point)) {
            body->ApplyForce(ToBox2D(force), ToBox2D(point), true);
        }
    }
}

}  // namespace engine
