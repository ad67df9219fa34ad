/*
 * Switches a platform's collider between solid and trigger, so that the player passes upward and
 * lands from above. A jump opens it at once; each physics step then decides anew.
 */
#include "world/mechanics/single_pass_platform.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(SinglePassPlatform);

void SinglePassPlatform::Describe(TypeInfo<SinglePassPlatform>& type) {
    type.Field("Height", &SinglePassPlatform::Height);
}

void SinglePassPlatform::OnStart() {
    player = Player::Find();
    m_Collider = GetNode().GetComponent<Collider>();
    player->AddDelegateOnJump(m_Collider, [open = m_Collider] { open->IsTrigger = true; });
}

void SinglePassPlatform::OnPhysicsStep() {
    const Vec2 next = player->NextPosition();
    const bool feetAreBelowTop = next.y - Player::Height / 2 < GetNode().Position().y + Height / 2;
    const bool isRising = player->playerRigidbody->Velocity.y > 0;
    // Only rising starts a pass, but a started one goes on through a fall until the feet clear the
    // top or the overlap ends, so the platform does not turn solid around the player.
    startSingle = feetAreBelowTop && (isRising || startSingle) &&
                  Player::BoxOverlaps(next, *m_Collider, Player::GroundLayerMask);
    m_Collider->IsTrigger = startSingle;
}

}  // namespace world
