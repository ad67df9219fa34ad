#pragma once

#include "world/mechanics/switches/operable_object.h"

namespace world {

/// Turns its node by a fixed angle. A request during a turn is dropped.
class ObjectRotator final : public OperableObject {
public:
    static void Describe(TypeInfo<ObjectRotator>& type);

    void Rotate() { TryTurn(Direction); }
    /// There on one call, and back on the next.
    void RotateCycle();

    /// Degrees clockwise. The turn takes the shortest way, so keep it below 180.
    int Direction = 0;
    float Duration = 0;

private:
    bool TryTurn(int degrees);

    bool isRotating = false;
    bool cycle = false;
};

}  // namespace world
