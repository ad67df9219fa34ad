#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class PolygonCollider;
}

namespace world {

class Player;

/// One blade of a wheel. While it lies flat the figure can jump up through it, except at the hub.
class Paddle final : public Component {
public:
    static void Describe(TypeInfo<Paddle>& type);

    void ReverseHorizontalState();
    /// Draws one corner at the hub back: point 4 of the outline, or point 3.
    void SetCollider(bool reverseDirection);

    void OnStart() override;
    void OnPhysicsStep() override;

    bool IsHorizontal = false;

private:
    void ApplyOutline();

    Ref<Player> player;
    Ref<PolygonCollider> m_Collider;
    std::vector<Vec2> pointsV;
    std::vector<Vec2> pointsH;
};

}  // namespace world
