#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

/// Raises and lowers the boundary as the figure walks, along straight lines between points.
class HorizonController final : public Component {
public:
    static void Describe(TypeInfo<HorizonController>& type);

    void OnPhysicsStep() override;

    /// Ascending.
    std::vector<float> PlayerX;
    /// The DividePosition at each of PlayerX.
    std::vector<float> HorizonY;
    Ref<Node> Player;

private:
    float DividePositionAt(float x) const;
};

}  // namespace world
