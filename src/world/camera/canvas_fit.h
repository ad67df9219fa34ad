#pragma once

#include "world/prelude.h"

namespace world {

/// Gives its canvas one of two reference heights, by the shape of the display.
class CanvasFit final : public Component {
public:
    static void Describe(TypeInfo<CanvasFit>& type);

    void OnStart() override;

    float NarrowScreenResolutionY = 0;
    float WideScreenRosolutionY = 0;
};

}  // namespace world
