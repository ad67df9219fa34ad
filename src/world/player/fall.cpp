#include "world/player/fall.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/player/footfall.h"
#include "world/player/stand.h"

namespace world {
namespace {

/// Rising more slowly than this, the figure may land.
constexpr float DroppingSpeed = 1.5f;
constexpr float LateJumpSeconds = 0.15f;
/// A figure that falls less than this far in this time is wedged. The top of a jump is shorter.
constexpr float WedgeDistance = 0.03f;
constexpr float WedgeSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(Fall);

void Fall::StateStart() {
    LiftFeet(false);
    player->animator->SetBool("IsOnGround", false);
    player->jumpDelay = false;
    player->fallEndSpeed = 0;
    isDropping = false;
    jumpDelayCheck = false;
    fallTime = 0;
    forceControlTime = 0;
    forceControlDirection = Vec2(0);
    restTime = 0;
}

void Fall::StateUpdate() {
    fallTime += The<Time>().Delta();
    if (ForceControl()) {
        forceControlTime -= The<Time>().Delta();
    }
}

void Fall::StateFixedUpdate() {
    StateCommonUpdate();
    const float verticalSpeed = player->playerRigidbody->Velocity.y;
    isDropping = isDropping || verticalSpeed < DroppingSpeed;
    player->fallEndSpeed = std::min(player->fallEndSpeed, verticalSpeed);

    if (WatchForWedge() && player->CanControl() && player->inputDetector.PressJumpDown()) {
        JumpLate();
        return;
    }
    if (Slide()) {
        return;
    }
    if (!player->isOnGround) {
        Fly();
    }
    const bool jumpPressed = player->inputDetector.PressJumpDown();
    jumpDelayCheck = jumpDelayCheck || jumpPressed;
    if (!isDropping) {
        return;
    }
    if (player->isOnGround && std::abs(player->angle) < player->bevelMoveAngle) {
        Land();
    } else if (jumpPressed && fallTime < LateJumpSeconds) {
        JumpLate();
    }
}

bool Fall::WatchForWedge() {
    const Vec2 position = GetNode().Position();
    restTime += Time::StepLength;
    if (!player->playerRigidbody->Simulated ||
        glm::distance(position, restPosition) > WedgeDistance) {
        restPosition = position;
        restTime = 0;
    }
    return restTime > WedgeSeconds;
}

bool Fall::Slide() {
    const bool isTooSteep = std::abs(player->angle) > player->bevelMoveAngle;
    if (isTooSteep && (player->isOnGround || ForceControl())) {
        forceControlTime = FORCECONTROLTIME;
        forceControlDirection = BevelRevise({player->angle > 0 ? 1 : -1, 0}, player->angle);
    }
    if (ForceControl()) {
        player->playerRigidbody->Velocity +=
            forceControlDirection * -player->gravity * Time::StepLength;
    }
    return ForceControl();
}

void Fall::Fly() {
    Vec2& velocity = player->playerRigidbody->Velocity;
    velocity.y += player->gravity * Time::StepLength;
    if (player->CanControl()) {
        velocity.x = horizontal * player->moveSpeed;
    }
}

void Fall::Land() {
    if (std::abs(player->angle) > 0.5f) {
        player->playerRigidbody->Velocity = Vec2(0);
    }
    if (jumpDelayCheck && player->inputDetector.PressJump()) {
        player->jumpDelay = true;
    }
    ChangeStateTo<Stand>();
}

void Fall::JumpLate() {
    GetNode().GetComponent<Stand>()->Jump();
    // There is no ground underfoot to tell the sound by.
    Footfall::PlayThud(player->lastStandHeavy);
}

}  // namespace world
