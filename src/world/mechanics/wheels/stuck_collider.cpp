/*
 * Raises IsStuck when the detector enters ground; the wheel reads that flag before a turn and in
 * each frame of it.
 */
#include "world/mechanics/wheels/stuck_collider.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/mechanics/wheels/colored_wheel.h"

namespace world {
namespace {

constexpr std::array<std::string_view, 6> ignoreTags{
    "Player", "Paddle", "WheelIgnore", "ColorManagerTrigger", "ColorManagerCollision", "Seesaw"};

}  // namespace

REGISTER_COMPONENT(StuckCollider);

void StuckCollider::Describe(TypeInfo<StuckCollider>& type) {
    type.Field("coloredWheel", &StuckCollider::coloredWheel);
    type.Query("IsStuck", &StuckCollider::IsStuck);
}

void StuckCollider::OnTriggerEnter(Collider& other) {
    const Node& obstacle = other.GetNode();
    // The obstacle must be on the ground layer and carry none of the ignored tags. The detector's
    // own layer counts too, so a paddle that is switched to pass-through does not stop the wheel.
    if (std::ranges::count(ignoreTags, obstacle.Tag()) == 0 &&
        obstacle.Layer() == ColorManager::GROUNDLAYERINDEX &&
        GetNode().Layer() != ColorManager::DISABLELAYERINDEX) {
        IsStuck = true;
    }
}

}  // namespace world
