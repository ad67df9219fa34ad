#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Shows which colour the pool's next step will grow.
class EmotionPoolPorpotionOperator final : public Component {
public:
    static void Describe(TypeInfo<EmotionPoolPorpotionOperator>& type);

    void SetSprite(bool isNextDecrease, float duration);

    std::vector<Ref<SpriteRenderer>> sprites;
};

}  // namespace world
