#pragma once

#include "world/prelude.h"

namespace engine {
class LineRenderer;
}

namespace world {

class WaterGenerator;

/// Runs its node's line along the surface of the water on the same node, in the water's colour,
/// and tells the water's shader where the surface rests.
class WaterCrest final : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<WaterGenerator> water;
    Ref<LineRenderer> line;
};

}  // namespace world
