#pragma once

#include "world/prelude.h"

namespace world {

/// Traces its node's edge collider with its node's line, which shows the boundary while both zones
/// are grey.
class BoundaryLine final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace world
