#include "engine/physics/collider_proxy.h"

#include "engine/physics/body_lookup.h"
#include "engine/physics/body_proxy.h"
#include "engine/physics/body_reach.h"
#include "engine/physics/contact_rules.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Allows for the rounding that comes of moving and turning a body.
bool NearlyEqual(const Affine& a, const Affine& b) {
    const auto near = [](Vec2 u, Vec2 v, float margin) {
        return std::abs(u.x - v.x) < margin && std::abs(u.y - v.y) < margin;
    };
    return near(a.x, b.x, 1e-5f) && near(a.y, b.y, 1e-5f) && near(a.origin, b.origin, 1e-4f);
}

Affine RelativeTo(const b2Transform& pose, const Affine& matrix) {
    const auto turnBack = [&](Vec2 vector) { return FromBox2D(b2MulT(pose.q, ToBox2D(vector))); };
    return {turnBack(matrix.x), turnBack(matrix.y), turnBack(matrix.origin - FromBox2D(pose.p))};
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner, uint32_t serial, BodyLookup& bodies)
    : owner(&owner), serial(serial), scenes(The<Scenes>()), bodies(bodies) {
    owner.proxy = this;
}

void ColliderProxy::Orphan() {
    fixtures.reset();
    std::exchange(owner, nullptr)->proxy = nullptr;
}

int ColliderProxy::Layer() const {
    return owner->GetNode().Layer();
}

const Ref<RigidBody>& ColliderProxy::Body() {
    // A brick carried by a shake leaves the bodies of all other colliders as they were.
    if (std::exchange(ancestryVersion, scenes.AncestryVersion()) != scenes.AncestryVersion() &&
        scenes.AncestryChangedSince(owner->GetNode(), bodyFoundAt)) {
        bodyFoundAt = scenes.TreeVersion();
        body = bodies.Of(owner->GetNode());
        if (std::exchange(bodyId, body.Id()) != body.Id()) {
            matrixVersion = 0;  // the shape was placed relative to another node
        }
    }
    return body;
}

bool ColliderProxy::Refresh() {
    if (!owner || !owner->IsRunning() || (Body() && !(body->IsEnabled() && body->Simulated))) {
        return false;
    }
    const uint32_t version = owner->GetNode().MatrixVersion();
    if (std::exchange(matrixVersion, version) != version ||
        outlineVersion != owner->outlineVersion) {
        Place();
    }
    return placeIsUsable && !placed.shape.Pieces().empty();
}

void ColliderProxy::Place() {
    ++placement;
    const Node& node = owner->GetNode();
    const Node& frame = body ? body->GetNode() : node;
    const float angle = Radians(frame.Rotation());
    placeIsUsable = IsUsable(frame.Position()) && IsUsable(angle);
    if (!placeIsUsable) {
        return;
    }
    const b2Transform pose(ToBox2D(frame.Position()), b2Rot(angle));
    const Affine relative = RelativeTo(pose, node.Matrix());
    if (outlineVersion != owner->outlineVersion || !NearlyEqual(relative, builtIn)) {
        outlineVersion = owner->outlineVersion;
        builtIn = relative;
        placed.shape.Reset(relative * Affine{.origin = owner->offset});
        owner->AddTo(placed.shape);
        fixturesNeedShape = true;
    }
    placed.MoveTo(pose);
    fixturesNeedPose = true;
}

bool ColliderProxy::Sync(b2World& world, const ContactRules& rules, const BodyReach& reach) {
    if (!Refresh() || owner->IsTrigger) {
        // Ground that is switched off keeps its fixtures, filtered out, since switching it on
        // again would otherwise make them all anew: a long outline, such as a water's surface,
        // costs the broad phase a search for each.
        if (fixtures && !fixtures->GetSetup().holder && !owner->IsTrigger) {
            return !std::exchange(parked, true);
        }
        fixtures.reset();
        parked = false;
        return false;
    }
    // Then contacts with it must be looked for again.
    const bool unparked = std::exchange(parked, false);
    // Ground that meets nothing is kept from the solver until it first meets something; after
    // that its fixtures stay, filtered out, so that swapping it between layers costs no rebuild.
    if (!fixtures && !body && rules.MeetsNothing(Layer())) {
        return false;
    }
    const FixtureSet::Setup setup{body ? BodyProxy::Of(*body) : nullptr,
                                  std::max(UsableOrZero(owner->Friction), 0.f),
                                  Clamp01(UsableOrZero(owner->Bounce))};
    bool isNew = false;
    if (!fixtures || fixtures->GetSetup() != setup) {
        fixtures.emplace(*this, world, setup, Layer());
        fixturesNeedShape = true;
        isNew = true;
    }
    const bool changedLayer = fixtures->SetLayer(Layer()) || unparked;
    // Nothing could meet ground on such a layer, so it too is left where the solver has it, as
    // the half of a turning ring that is of the other colour: moving its pieces would cost the
    // broad phase a search for each, in every step.
    if (!isNew && !body && rules.MeetsNothing(Layer())) {
        return changedLayer;
    }
    if (fixturesNeedShape) {
        if (!isNew && !body && !reach.Meets(Joined(fixtures->SolverBounds(), placed.Bounds()))) {
            return changedLayer;
        }
        fixturesNeedShape = !fixtures->SetShape(placed, body ? nullptr : &reach);
        fixturesNeedPose = false;
    } else if (fixturesNeedPose) {
        fixturesNeedPose = !fixtures->MoveTo(placed.Pose(), body ? nullptr : &reach);
    }
    return changedLayer;
}

bool ColliderProxy::TakeMotion() {
    motion.reset();
    if (!fixtures || parked || (body && body->Kind == BodyType::Dynamic)) {
        mark.reset();
        return false;
    }
    const Affine& now = owner->GetNode().Matrix();
    // A new outline may make up for the node's motion, and a mirroring is no motion at all.
    if (mark && mark->matrix != now && mark->outlineVersion == outlineVersion &&
        mark->matrix.Determinant() * now.Determinant() > 0) {
        motion = now * mark->matrix.Inverse();
    }
    mark = {now, outlineVersion};
    return motion.has_value();
}

Vec2 ColliderProxy::Displacement(Vec2 point) const {
    return motion ? motion->Point(point) - point : Vec2(0);
}

}  // namespace engine
