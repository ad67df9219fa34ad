#pragma once

#include "world/performance/sprite_appearable.h"

namespace world {

/// Shows whichever frame the player's figure shows.
class PlayerCastShadow final : public SpriteAppearable {
public:
    static void Describe(TypeInfo<PlayerCastShadow>& type);

    // Late, since the animator chooses the figure's frame after OnFrame.
    void OnLateFrame() override;

    Ref<SpriteRenderer> PlayerSprite;
};

}  // namespace world
