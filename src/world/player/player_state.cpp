/*
 * Helpers that the figure's states share for slopes, input and the collider.
 */
#include "world/player/player_state.h"

#include "engine/physics/capsule_collider.h"

namespace world {

Vec2 PlayerState::BevelRevise(Vec2 velocity, float angle) {
    // Keeps the speed and drops any vertical part. A positive angle falls away to the right: 2 at
    // 30 degrees becomes about (1.73, -1).
    return Rotated({velocity.x, 0}, -angle);
}

void PlayerState::StateCommonUpdate() {
    if (!player->CanControl()) {
        return;
    }
    horizontal = player->inputDetector.HorizontalRaw();
    if (horizontal != 0) {
        player->SetFaceLeft(horizontal < 0);
    }
}

void PlayerState::LiftFeet(bool lifted) {
    if (const Ref<CapsuleCollider> capsule = player->playerCollider.As<CapsuleCollider>()) {
        capsule->SetFootLift(lifted ? 0.18f : 0);
    }
}

}  // namespace world
