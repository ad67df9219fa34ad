#include "engine/physics/contact_rules.h"

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"
#include "engine/scene/value.h"

namespace engine {
namespace {

// The range of |normal.y| with which a round body meets the corner at a seam in a wall.
constexpr float UprightTilt = 0.001f;
constexpr float SeamTilt = 0.35f;
/// At this speed a body gets 0.02 units far in a step, which takes nothing through the ground.
constexpr float CreepingSpeed = 1;

/// Zero when the two do not touch. Worked out afresh, since Box2D updates contacts one by one.
b2Vec2 NormalTowards(const b2Body& body, b2Contact& contact) {
    const b2Transform& poseA = contact.GetFixtureA()->GetBody()->GetTransform();
    const b2Transform& poseB = contact.GetFixtureB()->GetBody()->GetTransform();
    b2Manifold local;
    contact.Evaluate(&local, poseA, poseB);
    if (local.pointCount == 0) {
        return {0, 0};
    }
    b2WorldManifold manifold;
    manifold.Initialize(&local, poseA, 0, poseB, 0);
    return contact.GetFixtureB()->GetBody() == &body ? manifold.normal : -manifold.normal;
}

/// A slightly tilted contact, on a side where the body also touches an upright face.
bool IsWallSeam(const b2Body& body, b2Contact& contact) {
    const b2Vec2 normal = NormalTowards(body, contact);
    if (std::abs(normal.y) <= UprightTilt || std::abs(normal.y) >= SeamTilt) {
        return false;
    }
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Vec2 other = NormalTowards(body, *edge->contact);
        if (std::abs(other.y) <= UprightTilt && other.x * normal.x > 0) {
            return true;
        }
    }
    return false;
}

bool HasBullet(const b2Contact& contact) {
    return contact.GetFixtureA()->GetBody()->IsBullet() ||
           contact.GetFixtureB()->GetBody()->IsBullet();
}

bool IsCreeping(const b2Body& body) {
    return body.GetType() == b2_dynamicBody && body.GetLinearVelocity().Length() < CreepingSpeed;
}

}  // namespace

ContactRules::ContactRules(const Data* apart) {
    for (const Data& entry : apart ? apart->Entries() : std::span<const Data>()) {
        const int layer = The<Project>().ReadLayer(entry.ParseHere(entry.Key()));
        const bool all = entry.IsScalar() && entry.Text() == "all";
        keptApart[layer] = all ? LayerMask::All() : Read<LayerMask>(entry);
    }
}

bool ContactRules::Meet(const ColliderProxy& a, const ColliderProxy& b) const {
    return !a.IsParked() && !b.IsParked() && !keptApart[a.Layer()].Has(b.Layer()) &&
           !keptApart[b.Layer()].Has(a.Layer());
}

bool ContactRules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return Meet(FixtureSet::OwnerOf(*a), FixtureSet::OwnerOf(*b));
}

void ContactRules::PreSolve(b2Contact* contact, const b2Manifold*) {
    for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
        const BodyProxy* proxy = BodyProxy::Of(*body);
        if (proxy && proxy->Owner()->IgnoreWallSeams && IsWallSeam(*body, *contact)) {
            contact->SetEnabled(false);
        }
    }
}

void ContactRules::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    // The search for tunnelling comes next, and goes through all contacts anew for each that has
    // sunk in a little: on rising ground its cost grows with the square of the bodies. A contact
    // that was just solved can sit it out, and so can all those of a body that lies nearly still.
    // Box2D switches them on again for the next step.
    if (HasBullet(*contact) || !contact->IsEnabled()) {
        return;
    }
    contact->SetEnabled(false);
    for (b2Body* body : {contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody()}) {
        if (!IsCreeping(*body)) {
            continue;
        }
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            if (edge->other->GetType() == b2_staticBody) {
                edge->contact->SetEnabled(false);
            }
        }
    }
}

}  // namespace engine
