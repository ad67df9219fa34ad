#pragma once

#include "world/prelude.h"

namespace world {

/// Shifts the rig and bounces the figure up, once, when the figure enters its trigger.
class CameraTrigger final : public Component {
public:
    static void Describe(TypeInfo<CameraTrigger>& type);

    void OnTriggerEnter(Collider& other) override;

    Vec2 PositionOffset{0};
    float Duration = 0;
    /// Of the bounce.
    float height = 0;
};

}  // namespace world
