#pragma once

#include "world/prelude.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace world {

class Player;

/// The mirror figure: it keeps to the player's place across an upright line, and jumps along.
/// It is hidden until Appear.
class PlayerB final : public Component {
public:
    static void Describe(TypeInfo<PlayerB>& type);

    /// Walks in from where the scene put it.
    void Appear();
    /// Back to the player's height, after a respawn.
    void Revive();

    void OnLoad() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    /// The x of the mirror line.
    float CentrePosition = 0;
    Ref<Animator> animator;
    Ref<Player> player;
    /// While set, the figure does nothing.
    bool isAppeared = false;

private:
    float MirroredX() const;
    void WalkIn();
    void FollowAcross();
    void FallUnlessHeld();
    void Jump();

    float targetPositionX = 0;
    bool startMove = false;
    Ref<RigidBody> rb;
    /// Positive.
    float gravity = 0;
};

}  // namespace world
