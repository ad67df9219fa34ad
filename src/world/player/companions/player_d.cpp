#include "world/player/companions/player_d.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(PlayerD);

void PlayerD::Describe(TypeInfo<PlayerD>& type) {
    type.Base<SpriteAppearable>();
    type.Field("PlayerAnimator", &PlayerD::PlayerAnimator);
    type.Field("PlayerDAnimator", &PlayerD::PlayerDAnimator);
}

void PlayerD::OnFrame() {
    PlayerDAnimator->SetBool("IsMoving", PlayerAnimator->GetBool("IsMoving"));
}

}  // namespace world
