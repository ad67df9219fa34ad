#pragma once

#include "world/prelude.h"

namespace world {

/// Fades its node's canvas group on cue.
class CanvasGroupFade final : public Component {
public:
    static void Describe(TypeInfo<CanvasGroupFade>& type);

    void Fade();

    float Duration = 0;
    float TargetValue = 0;
};

}  // namespace world
