#pragma once

#include "world/prelude.h"

namespace engine {
class LineRenderer;
}

namespace world {

/// Tells the material of its node's straight line where the boundary crosses it, and which colour
/// is solid on either side. It is to a dividing brick what PlatformInk is to a coloured one.
class DividingInk final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { isFresh = true; }
    void OnLateFrame() override;

private:
    Ref<LineRenderer> line;
    bool isFresh = true;
};

}  // namespace world
