#include "engine/physics/body_reach.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {
namespace {

/// The broad phase grows a box by 0.1 and keeps it while it is within 0.4 more; carrying looks
/// 1.35 around a rider. The rest is to spare, but no more than that: ground within reach is
/// moved in the broad phase at every step, and a turning ring beside the figure lies all within
/// a wider margin.
constexpr float Margin = 2;
/// The broad phase stretches a box four times a step's travel ahead.
constexpr float TravelFactor = 5;

}  // namespace

void BodyReach::Measure(std::span<const std::unique_ptr<BodyProxy>> bodies) {
    areas.clear();
    for (const auto& proxy : bodies) {
        const b2Body& body = proxy->Body();
        if (!proxy->Owner() || body.GetType() != b2_dynamicBody || !body.GetFixtureList()) {
            continue;
        }
        const float speed = std::max(glm::length(UsableOrZero(proxy->Owner()->Velocity)),
                                     glm::length(FromBox2D(body.GetLinearVelocity())));
        const float travel = proxy->LastTravel() + speed * Time::StepLength;
        areas.push_back(Grown(BoundsOf(body), Margin + TravelFactor * travel));
    }
}

bool BodyReach::Meets(const Rect& area) const {
    return std::ranges::any_of(areas, [&](const Rect& reach) { return reach.Overlaps(area); });
}

}  // namespace engine
