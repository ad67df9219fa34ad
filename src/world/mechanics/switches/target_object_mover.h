#pragma once

#include "engine/animation/ease.h"
#include "world/prelude.h"

namespace world {

/// Sends another node to a place in the world on cue.
class TargetObjectMover final : public Component {
public:
    static void Describe(TypeInfo<TargetObjectMover>& type);

    void Move();

    Ref<Node> Target;
    Vec2 Position{0};
    float Duration = 0;
    Ease ease = Ease::OutQuad;
};

}  // namespace world
