#pragma once

#include "engine/core/curve.h"
#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// A spotlight: a sprite that turns and stretches to keep the figure in its beam.
class SpotLightController final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<SpotLightController>& type);

    void Appear() override;
    void Disappear() override;
    /// Lets the figure go, swings back and widens.
    void Expand();

    void OnStart() override;
    void OnFrame() override;

    /// 0 hidden, 1 shown.
    float AppearAmount = 0;
    float ExpandTime = 0.8f;
    /// The sprite's width after Expand.
    float ExpandSize = 5.12f;
    Curve ExpandCurve;
    Ref<Node> PlayerTransform;
    bool IsEaseFollowPlayer = false;

private:
    void Aim();

    Ref<SpriteRenderer> spriteRenderer;
    float baseAngle = 0;
};

}  // namespace world
