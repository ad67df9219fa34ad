#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Cuts the graphics on and below its node to the node's rectangle, for the eye and the pointer.
class Clip final : public Component {
public:
    void OnLoad() override;
};

}  // namespace engine
