#pragma once

#include "engine/animation/ease.h"
#include "world/prelude.h"

namespace world {

/// Grows or shrinks its node on cue.
class ObjectScaleSetter final : public Component {
public:
    static void Describe(TypeInfo<ObjectScaleSetter>& type);

    void SetScale();

    float Duration = 0;
    Vec2 TargetScale{1};
    Ease ease = Ease::OutQuad;
};

}  // namespace world
