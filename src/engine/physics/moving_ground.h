#pragma once

#include <span>

#include "engine/physics/body_reach.h"
#include "engine/physics/contact_rules.h"

namespace engine {

/// Shifts the dynamic bodies that stand on the `moved` colliders, or stood in their way, by as
/// much as those have moved. Ground is put in its new place without a velocity, so that it flings
/// nothing away, and friction would not hold a figure that sets its own speed anyway. Ground out
/// of `reach` moves nothing.
void CarryAndPushBodies(std::span<ColliderProxy* const> moved, const b2World& world,
                        const ContactRules& rules, const BodyReach& reach);

}  // namespace engine
