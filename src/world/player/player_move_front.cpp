/*
 * Zooms the view towards a target size and shifts the rig along with it, but only in frames with
 * input to the right or up. Setting Active measures the rig's velocity, OnFrame reads the input,
 * and Advance takes one step or ends the walk.
 */
#include "world/player/player_move_front.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PlayerMoveFront);

void PlayerMoveFront::Describe(TypeInfo<PlayerMoveFront>& type) {
    using Self = PlayerMoveFront;
    type.Property("Active", &Self::Active, &Self::SetActive);
    type.Field("camerasController", &Self::camerasController);
    type.Field("ZoomTarget", &Self::ZoomTarget);
    type.Field("OrthographicSizeTarget", &Self::OrthographicSizeTarget);
    type.Field("ZoomSpeed", &Self::ZoomSpeed);
    type.Field("player", &Self::player);
    type.Field("OnEnd", &Self::OnEnd);
    type.Field("OnFirstMove", &Self::OnFirstMove);
}

void PlayerMoveFront::SetActive(bool value) {
    active = value;
    Init();
}

void PlayerMoveFront::Init() {
    const Vec2 direction = ZoomTarget->Position() - camerasController->GetNode().Position();
    const float divisor =
        std::abs(camerasController->orthographicSize - OrthographicSizeTarget) * ZoomSpeed;
    // With the size at 5, a target size of 3, a ZoomSpeed of 1 and the target 4 away, the rig
    // moves at 2 a second and covers the 4 in the 2 seconds of the zoom. When there is nothing to
    // zoom the divisor is 0, and the rig stays put.
    rigVelocity = divisor == 0 ? Vec2(0) : direction / divisor;
    player->movingforceControl = true;
    firstMove = false;
}

void PlayerMoveFront::OnFrame() {
    if (!active) {
        return;
    }
    const InputDetector& input = player->inputDetector;
    const bool isWalking = input.HorizontalRawRealValue() > 0 || input.VerticalRawRealValue() > 0;
    // The exchange is reached only while walking, so the event fires once for each call of Init.
    if (isWalking && !std::exchange(firstMove, true)) {
        OnFirstMove.Invoke();
    }
    player->animator->SetBool("IsMoving", isWalking);
    if (isWalking) {
        Advance();
    }
}

void PlayerMoveFront::Advance() {
    const float delta = The<Time>().Delta();
    float& size = camerasController->orthographicSize;
    // The view only ever closes in. The step that would reach or pass the target sets the exact
    // size instead, and a target no smaller than the present size ends the walk in its first
    // moving frame.
    if (OrthographicSizeTarget < size - ZoomSpeed * delta) {
        size -= ZoomSpeed * delta;
        camerasController->GetNode().Translate(rigVelocity * delta);
        return;
    }
    size = OrthographicSizeTarget;
    // Cleared before OnEnd is raised, so that a listener may set Active again without having it
    // undone here.
    active = false;
    player->movingforceControl = false;
    OnEnd.Invoke();
}

}  // namespace world
