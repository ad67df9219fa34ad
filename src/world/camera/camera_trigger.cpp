/*
 * When the player's collider enters, starts a tween on the rig, sets the player's upward speed and
 * state, and then destroys its own node.
 */
#include "world/camera/camera_trigger.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/camera/cameras_controller.h"
#include "world/player/fall.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(CameraTrigger);

void CameraTrigger::Describe(TypeInfo<CameraTrigger>& type) {
    type.Field("PositionOffset", &CameraTrigger::PositionOffset);
    type.Field("Duration", &CameraTrigger::Duration);
    type.Field("height", &CameraTrigger::height);
}

void CameraTrigger::OnTriggerEnter(Collider& other) {
    if (!Player::IsTagged(other)) {
        return;
    }
    Node& rig = CamerasController::Instance()->GetNode();
    // The goal is fixed from where the rig is now.
    TweenPosition(rig, rig.Position() + PositionOffset, Duration);
    Player& player = *other.GetNode().GetComponent<Player>();
    // Replaces the vertical speed, so the bounce does not depend on how fast the figure was
    // falling.
    player.playerRigidbody->Velocity.y = player.SpeedToRise(height);
    // Standing would take the speed away again in the next step.
    player.currentState->ChangeStateTo<Fall>();
    GetNode().Destroy();
}

}  // namespace world
