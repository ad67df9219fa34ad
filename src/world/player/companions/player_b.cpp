/*
 * Moves a figure as the player's mirror image, one physics step at a time. It is in one of three
 * states: at rest while isAppeared is set, walking in while startMove is set, and otherwise
 * mirroring. Appear begins the walk, and WalkIn ends it on arrival. Across, the figure is placed
 * directly, while its height comes from its own velocity, which Jump sets and FallUnlessHeld
 * lowers.
 */
#include "world/player/companions/player_b.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/player/companions/color_factor.h"
#include "world/player/player.h"

namespace world {
namespace {

constexpr float GroundRayLength = 0.55f;
/// Less than this is the solver's noise, and no step.
constexpr float SamePlace = 1e-4f;

}  // namespace

REGISTER_COMPONENT(PlayerB);

void PlayerB::Describe(TypeInfo<PlayerB>& type) {
    type.Field("CentrePosition", &PlayerB::CentrePosition);
    type.Field("animator", &PlayerB::animator);
    type.Field("player", &PlayerB::player);
    type.Field("isAppeared", &PlayerB::isAppeared);
    type.Query("startMove", &PlayerB::startMove);
    type.Operation("Appear", &PlayerB::Appear);
    type.Operation("Revive", &PlayerB::Revive);
}

void PlayerB::OnLoad() {
    rb = GetNode().GetComponent<RigidBody>();
}

void PlayerB::OnStart() {
    // A cue in the scene's first frame may have come before this.
    GetNode().SetActive(startMove);
}

void PlayerB::Appear() {
    GetNode().SetActive(true);
    startMove = true;
    isAppeared = false;
    // The goal is fixed here. If the player moves on meanwhile, FollowAcross makes up the
    // difference once the walk is over.
    targetPositionX = MirroredX();
    animator->SetBool("IsOnGround", true);
    player->AddDelegateOnJump(this, [this] { Jump(); });
}

void PlayerB::Revive() {
    GetNode().SetPosition({MirroredX(), player->GetNode().Position().y});
    // It has usually been falling for as long as the player has.
    rb->Velocity = Vec2(0);
}

void PlayerB::OnPhysicsStep() {
    if (isAppeared) {
        return;
    }
    if (startMove) {
        WalkIn();
        return;
    }
    FollowAcross();
    animator->SetBool("IsOnGround", player->isOnGround);
    FallUnlessHeld();
    GetNode().SetLocalScale({player->FaceLeft() ? 1 : -1, 1});
}

float PlayerB::MirroredX() const {
    // The line lies midway between the two: with the line at 5 and the player at 3, the figure
    // belongs at 7.
    return 2 * CentrePosition - player->GetNode().Position().x;
}

void PlayerB::WalkIn() {
    const float x = GetNode().Position().x;
    const float stride = player->moveSpeed * Time::StepLength;
    // The step that covers the rest of the way is the last. With a stride of 0.1, 6.95 is near
    // enough to 7, and the clamp then lands exactly on 7.
    startMove = std::abs(targetPositionX - x) > stride;
    GetNode().SetX(std::clamp(targetPositionX, x - stride, x + stride));
    animator->SetBool("IsMoving", true);
}

void PlayerB::FollowAcross() {
    const bool hasToMove = std::abs(MirroredX() - GetNode().Position().x) > SamePlace;
    animator->SetBool("IsMoving", hasToMove);
    if (hasToMove) {
        GetNode().SetX(MirroredX());
    }
}

void PlayerB::FallUnlessHeld() {
    const Vec2 position = GetNode().Position();
    // Above the player it falls with the player's own gravity, negated because this one is kept
    // positive. Otherwise the gravity of its last jump still holds.
    if (position.y > player->GetNode().Position().y) {
        gravity = -player->gravity;
    }
    const std::vector<Hit> below =
        The<Physics>().RayCast(position, {0, -1}, GroundRayLength, Player::GroundLayerMask);
    // A trigger does not hold it up, so it falls as if nothing were there.
    if (below.empty() || below.front().collider->IsTrigger) {
        rb->Velocity.y -= gravity * Time::StepLength;
    }
}

void PlayerB::Jump() {
    // Nothing pulls it down while it walks in, or rests.
    if (startMove || isAppeared) {
        return;
    }
    const float factor = ColorFactorAt(GetNode().Position());
    // Speed and gravity take the same factor, so while this gravity holds, the rise lasts as long
    // as without it and only the height changes. At 0.7 the height is 0.49 / 0.7, or 0.7 of the
    // plain one.
    gravity = factor * std::abs(player->gravity);
    rb->Velocity = {0, factor * player->SpeedToRise(player->jumpHeight)};
}

}  // namespace world
