/*
 * Overrides two movement flags of the figure for a set time. The operation starts a routine that
 * notes the present flags, writes its own, waits, and writes the noted ones back.
 */
#include "world/player/player_attribute_controll.h"

#include "engine/scene/type_info.h"
#include "world/player/player.h"

namespace world {

REGISTER_COMPONENT(PlayerAttributeControll);

void PlayerAttributeControll::Describe(TypeInfo<PlayerAttributeControll>& type) {
    using Self = PlayerAttributeControll;
    type.Field("CanJump", &Self::CanJump);
    type.Field("CanHorizontalControl", &Self::CanHorizontalControl);
    type.Field("Duration", &Self::Duration);
    type.Operation("SetPlayerAttribute", &Self::SetPlayerAttribute);
}

Routine PlayerAttributeControll::Override() {
    const Ref<Player> player = Player::Find();
    // Both flags have to be read before the setters below overwrite them; the locals outlive the
    // wait.
    const bool couldJump = player->CanJump();
    const bool couldWalk = player->CanHorizontalControl();
    player->SetCanJump(CanJump);
    player->SetCanHorizontalControl(CanHorizontalControl);
    co_await Seconds(Duration);
    player->SetCanJump(couldJump);
    player->SetCanHorizontalControl(couldWalk);
}

}  // namespace world
