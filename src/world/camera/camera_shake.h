#pragma once

#include "world/prelude.h"

namespace world {

/// Shakes its node on cue.
class CameraShake final : public Component {
public:
    static void Describe(TypeInfo<CameraShake>& type);

    void Shake(float duration);

    float Strength = 0;
    int Vibrato = 0;       // jolts a second
    float Randomness = 0;  // degrees
};

}  // namespace world
