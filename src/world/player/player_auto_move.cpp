/*
 * Turns scene operations into scripted moves of the linked figure. Only the x of a target counts,
 * and the moving itself, with the taking and giving back of control, is done by Player.
 */
#include "world/player/player_auto_move.h"

#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PlayerAutoMove);

void PlayerAutoMove::Describe(TypeInfo<PlayerAutoMove>& type) {
    using Self = PlayerAutoMove;
    type.Field("player", &Self::player);
    type.Field("Duration", &Self::Duration);
    type.Field("MaxMoveSpeed", &Self::MaxMoveSpeed);
    type.Field("AccelerateDuration", &Self::AccelerateDuration);
    type.Field("isAutoDuration", &Self::isAutoDuration);
    type.Field("LeftTarget", &Self::LeftTarget);
    type.Field("RightTarget", &Self::RightTarget);
    type.Operation("AutoMove", &Self::AutoMove);
    type.Operation("AccelerateAutoMove", &Self::AccelerateAutoMove);
    type.Operation("AutoMoveToOtherSide", &Self::AutoMoveToOtherSide);
}

void PlayerAutoMove::AutoMove(Ref<Node> target) {
    // The empty callback means that nothing is told of the arrival. Duration counts only while
    // isAutoDuration is false.
    player->MoveXTo(target->Position().x, {}, isAutoDuration, Duration);
}

void PlayerAutoMove::AccelerateAutoMove(Ref<Node> target) {
    player->AccelerateAutoMoveX(target->Position().x, AccelerateDuration, MaxMoveSpeed);
}

void PlayerAutoMove::AutoMoveToOtherSide() {
    const float middle = CamerasController::Instance()->GetNode().Position().x;
    // With the rig at x 10, a figure at 8 goes to RightTarget; one at exactly 10 goes to
    // LeftTarget.
    AutoMove(player->GetNode().Position().x < middle ? RightTarget : LeftTarget);
}

}  // namespace world
