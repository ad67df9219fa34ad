#pragma once

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Shows the figure, with its node's sprite, mirrored in the water beneath it.
class WaterReflection final : public Component {
public:
    static void Describe(TypeInfo<WaterReflection>& type);

    /// From the figure's sprite down to the water; -1 when there is none.
    float GetHeightFromWater() const;

    void OnStart() override;
    void OnLateFrame() override;

    Ref<Node> PlayerTransform;

private:
    Ref<SpriteRenderer> sp;
    Ref<SpriteRenderer> playerSp;
};

}  // namespace world
