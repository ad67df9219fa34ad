#pragma once

#include "world/performance/sprite_appearable.h"

namespace engine {
class Animator;
}

namespace world {

/// A figure that is shown walking whenever the player's is.
class PlayerD final : public SpriteAppearable {
public:
    static void Describe(TypeInfo<PlayerD>& type);

    void OnFrame() override;

    Ref<Animator> PlayerAnimator;
    Ref<Animator> PlayerDAnimator;
};

}  // namespace world
