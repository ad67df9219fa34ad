#include "world/player/stand.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"
#include "world/needs/sounds.h"
#include "world/player/fall.h"
#include "world/player/footfall.h"
#include "world/player/raycaster.h"

namespace world {

REGISTER_COMPONENT(Stand);

void Stand::Describe(TypeInfo<Stand>& type) {
    type.Field("GroundPrefab", &Stand::GroundPrefab);
    type.Field("SplashPrefab", &Stand::SplashPrefab);
    type.Operation("Jump", &Stand::Jump);
}

void Stand::StateStart() {
    // The figure begins its life standing, without having landed.
    if (std::exchange(first, false)) {
        return;
    }
    player->animator->SetBool("IsOnGround", player->isOnGround);
    moveTime = 0;
    Footfall(*this).Land();
    OnGround.Raise();
    PositionFix(1);
}

void Stand::StateFixedUpdate() {
    StateCommonUpdate();
    // Not at the landing, when the figure still has its falling speed and would sink in.
    LiftFeet(true);
    PositionFix(player->downOverlapSize.y / 2 + Player::Height / 2 + 0.05f);

    const float steepness = std::abs(player->angle);
    if (player->isOnGround) {
        if (steepness > player->bevelMoveAngle) {
            ChangeStateTo<Fall>();
            return;
        }
        player->playerRigidbody->Velocity =
            BevelRevise({horizontal * player->moveSpeed, 0}, player->angle);
    }
    SoundSteps();

    // A press in the very step that leaves the ground counts too: Fall would never see it.
    const bool wantsJump =
        player->inputDetector.PressJumpDown() || (player->jumpDelay && player->isOnGround);
    if (wantsJump && steepness < player->bevelMoveAngle && player->CanControl()) {
        Jump();
    } else if (!player->isOnGround) {
        ChangeStateTo<Fall>();
    }
}

void Stand::Jump() {
    Footfall(*this).TakeOff();
    player->playerRigidbody->Velocity.y = player->SpeedToRise(player->jumpHeight);
    player->animator->Restart("JumpStart");
    OnJump.Raise();
    if (player->CanChangeColor() && ColorManager::Instance) {
        ColorManager::Instance->TrySetColor();
    }
    ChangeStateTo<Fall>();
}

void Stand::PositionFix(float distance) {
    Node& node = GetNode();
    // From the uphill side, so that the body never sinks into the slope.
    const Raycaster rays(6, player->angle < 0, node.Position(), {0, -1}, Player::Width);
    rays.RayCast(distance, Player::GroundLayerMask, [&](const Hit& hit) {
        if (hit.collider->IsTrigger) {
            return false;
        }
        node.SetY(hit.point.y + Player::Height / 2);
        return true;
    });
}

void Stand::SoundSteps() {
    if (player->inputDetector.HorizontalRaw() != 0) {
        moveTime += Time::StepLength;
    }
    if (moveTime > player->moveAudioTime) {
        moveTime = 0;
        PlayEffect("Player_Walk", 0.8f);
    }
}

}  // namespace world
