#pragma once

#include "world/prelude.h"

namespace world {

class ColoredWheel;

/// The trigger at a paddle's tip, which notices ground in the wheel's way.
class StuckCollider final : public Component {
public:
    static void Describe(TypeInfo<StuckCollider>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { IsStuck = false; }
    /// While hidden it is not told when the obstacle goes.
    void OnDisable() override { IsStuck = false; }

    Ref<ColoredWheel> coloredWheel;
    bool IsStuck = false;
};

}  // namespace world
