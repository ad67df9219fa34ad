#pragma once

#include "world/prelude.h"

namespace engine {
class BoxCollider;
class EdgeCollider;
}  // namespace engine

namespace world {

/// A cell that grows on cue, is pulled to a point, and gives up its box for a round outline.
class JailExpand final : public Component {
public:
    static void Describe(TypeInfo<JailExpand>& type);

    void Expand();
    void PullToTransform(Ref<Node> target);
    /// Of the child "Mask", as a multiple of baseScale.
    void SetMaskScale(float scale);
    /// Grows the box to ColliderTargetSizeY, and then changes it for the round.
    void ColliderExpand(float duration);
    void ChangeCollider();

    void OnStart() override;
    void OnFrame() override;

    float ExpandScale = 0;
    float ExpandTime = 0;
    Vec2 baseScale{0};
    float ColliderTargetSizeY = 0;
    Ref<BoxCollider> JailCollider;
    Ref<EdgeCollider> RoundCollider;
    float PullDuration = 0;
    /// The scale at the end of a pull.
    float TargetSize = 0;

private:
    Vec2 colliderSize{0};
};

}  // namespace world
