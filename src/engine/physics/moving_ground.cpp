#include "engine/physics/moving_ground.h"

#include <box2d/b2_distance.h>

#include "engine/physics/body_proxy.h"
#include "engine/physics/collider_proxy.h"

namespace engine {
namespace {

/// A walker that is held at its height by rays, with its foot lifted, hovers up to this far above
/// a slope.
constexpr float StandingGap = 0.35f;
/// The least normal.y of a surface to stand on.
constexpr float StandingSlope = 0.5f;
/// A body that draws away from the surface faster than this has jumped.
constexpr float LeavingSpeed = 3;
/// Ground that got further than this in one step was put elsewhere, and takes nothing along.
constexpr float LongestShift = 1;

/// The narrowest place between a body and a piece of ground.
struct Gap {
    float width = PhysicsRange;
    Vec2 normal{0};  // towards the body
    /// How far the ground has moved there.
    Vec2 shift{0};
};

/// The fixtures within reach of an area, of dynamic bodies or of all others.
std::vector<b2Fixture*> FixturesNear(const b2World& world, const Rect& area, bool dynamic) {
    struct Collector final : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            return true;
        }
        std::vector<b2Fixture*> found;
    } collector;
    world.QueryAABB(&collector, ToBox2D(Grown(area, StandingGap + LongestShift)));
    std::erase_if(collector.found, [&](const b2Fixture* fixture) {
        return (fixture->GetBody()->GetType() == b2_dynamicBody) != dynamic;
    });
    return std::move(collector.found);
}

Vec2 ShiftAt(const ColliderProxy& ground, Vec2 point) {
    const Vec2 shift = ground.Displacement(point);
    return glm::length(shift) <= LongestShift ? shift : Vec2(0);
}

/// The gap as it was before the ground moved, found by moving the body along with it.
Gap GapBefore(b2Body& body, Vec2 foot, b2Fixture& ground, const ContactRules& rules) {
    const ColliderProxy& groundOwner = FixtureSet::OwnerOf(ground);
    b2DistanceInput input{{}, {}, ground.GetBody()->GetTransform(), body.GetTransform(), false};
    input.proxyA.Set(ground.GetShape(), 0);
    input.transformB.p += ToBox2D(ShiftAt(groundOwner, foot));

    Gap gap;
    for (b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
        if (!rules.Meet(FixtureSet::OwnerOf(*own), groundOwner)) {
            continue;
        }
        input.proxyB.Set(own->GetShape(), 0);
        b2SimplexCache cache{};
        b2DistanceOutput result;
        b2Distance(&result, &cache, &input);
        // Measured without the radii, so that shapes in contact still have a direction.
        const float width = result.distance - input.proxyA.m_radius - input.proxyB.m_radius;
        if (width < gap.width) {
            const Vec2 point = FromBox2D(result.pointA);
            gap = {width, Normalized(FromBox2D(result.pointB) - point),
                   ShiftAt(groundOwner, point)};
        }
    }
    return gap;
}

/// The shift of the nearest ground that the body stands on, which may be ground at rest.
Vec2 Carriage(std::span<const Gap> gaps, Vec2 velocity) {
    Gap support{.width = StandingGap};
    for (const Gap& gap : gaps) {
        if (gap.width < support.width && gap.normal.y >= StandingSlope &&
            glm::dot(velocity, gap.normal) < LeavingSpeed) {
            support = gap;
        }
    }
    return support.shift;
}

void CarryAndPush(BodyProxy& rider, const b2World& world, const ContactRules& rules) {
    const Rect bounds = BoundsOf(rider.Body());
    const Vec2 foot{bounds.Centre().x, bounds.min.y};
    std::vector<Gap> gaps;
    for (b2Fixture* ground : FixturesNear(world, bounds, false)) {
        gaps.push_back(GapBefore(rider.Body(), foot, *ground, rules));
    }

    Vec2 shift = Carriage(gaps, rider.Owner()->Velocity);
    for (const Gap& gap : gaps) {
        // Ground at rest pushes back too, so that nothing is carried into a wall.
        const float intrusion = glm::dot(gap.shift - shift, gap.normal) - std::max(gap.width, 0.f);
        shift += gap.normal * std::max(intrusion, 0.f);
    }
    if (shift != Vec2(0)) {
        rider.Shift(shift);
    }
}

}  // namespace

void CarryAndPushBodies(std::span<ColliderProxy* const> moved, const b2World& world,
                        const ContactRules& rules, const BodyReach& reach) {
    std::vector<BodyProxy*> riders;
    for (const ColliderProxy* ground : moved) {
        // Spares a search of the broad phase, which would find no body there.
        if (!reach.Meets(ground->Placed().Bounds())) {
            continue;
        }
        for (b2Fixture* fixture : FixturesNear(world, ground->Placed().Bounds(), true)) {
            BodyProxy* rider = BodyProxy::Of(*fixture->GetBody());
            // One that hangs below a moving node has come along already.
            if (!rider->MovedWithParent() && std::ranges::find(riders, rider) == riders.end()) {
                riders.push_back(rider);
            }
        }
    }
    for (BodyProxy* rider : riders) {
        CarryAndPush(*rider, world, rules);
    }
}

}  // namespace engine
