#pragma once

#include "world/prelude.h"

namespace engine {
class RigidBody;
}

namespace world {

class Player;

/// The figure under the floor. It falls upwards, jumps downwards with the player, and holds the
/// player back at whatever stands in its own way. While it runs, it alone decides the player's
/// CanHorizontalControl.
class PlayerShadow final : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

private:
    /// Every fresh press moves the figure a step before its control is taken away. This undoes the
    /// step, or tapping would work the shadow into an obstacle and out of the world.
    void HoldPlayerBack();
    bool MeetsObstacle() const;
    /// From its side to the nearest obstacle within `reach`, if there is one.
    std::optional<float> RoomAhead(float direction, float reach) const;
    bool IsOnGround() const;
    void Jump();

    Ref<Player> player;
    Ref<RigidBody> rb;
    /// Positive, and upwards.
    float gravity = 0;
    // The box in which it looks for its floor.
    Vec2 downOverlapOffset{0};
    Vec2 downOverlapSize{0};
};

}  // namespace world
