/*
 * Places a second sprite as far below the water as the figure is above it, and gives it the
 * figure's current picture in each frame. GetHeightFromWater supplies both the distance and, by a
 * negative result, the sign that there is nothing to mirror in.
 */
#include "world/effects/water_reflection.h"

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/water_generator.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(WaterReflection);

void WaterReflection::Describe(TypeInfo<WaterReflection>& type) {
    type.Field("PlayerTransform", &WaterReflection::PlayerTransform);
    type.Query("GetHeightFromWater", &WaterReflection::GetHeightFromWater);
}

void WaterReflection::OnStart() {
    sp = GetNode().GetComponent<SpriteRenderer>();
    playerSp = PlayerTransform->GetComponentInChildren<SpriteRenderer>();
}

float WaterReflection::GetHeightFromWater() const {
    // The ray may meet other ground as well, so the hits are searched by tag instead of taking the
    // first.
    for (const Hit& hit : The<Physics>().RayCast(playerSp->GetNode().Position(), {0, -1},
                                                 Physics::Unlimited, Player::GroundLayerMask)) {
        if (hit.collider->GetNode().Tag() == WaterGenerator::Tag) {
            return hit.distance;
        }
    }
    return -1;
}

void WaterReflection::OnLateFrame() {
    const float height = GetHeightFromWater();
    sp->SetSprite(playerSp->GetSprite());
    // For a figure at y = 3 whose water is 2 below, the mirrored one stands at y = -1, with the
    // surface at y = 1 halfway between.
    GetNode().SetPosition(PlayerTransform->Position() - Vec2(0, 2 * height));
    // It would hang over the head of a figure that has dived, and outlast one that has faded.
    sp->SetEnabled(height >= 0 && playerSp->Alpha() > 0.5f);
}

}  // namespace world
