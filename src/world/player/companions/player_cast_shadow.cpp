#include "world/player/companions/player_cast_shadow.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(PlayerCastShadow);

void PlayerCastShadow::Describe(TypeInfo<PlayerCastShadow>& type) {
    type.Base<SpriteAppearable>();
    type.Field("PlayerSprite", &PlayerCastShadow::PlayerSprite);
}

void PlayerCastShadow::OnLateFrame() {
    spriteRenderer->SetSprite(PlayerSprite->GetSprite());
}

}  // namespace world
