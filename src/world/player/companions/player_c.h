#pragma once

#include "engine/animation/tween.h"
#include "world/prelude.h"

namespace engine {
class Animator;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace world {

/// A companion that the scene moves, and that cannot be seen in a black zone. Doors know it by its
/// node's name, "PlayerC".
class PlayerC final : public Component {
public:
    static void Describe(TypeInfo<PlayerC>& type);

    /// Fades in, and then becomes Active.
    void Appear(float duration);
    /// A level jump to the target's x.
    void JumpTo(Ref<Node> target);
    /// A high jump on the spot, to the target's y.
    void JumpTo2(Ref<Node> target);
    /// Clear Active first, or the zone shows it again.
    void FadeOut(float duration);

    void OnFrame() override;

    Ref<SpriteRenderer> sprite;
    Ref<Animator> animator;
    Ref<RigidBody> rb;
    /// The zone decides whether it is seen.
    bool Active = false;

private:
    void Leap(float rise, float riseTime, float landingY, float fallTime);
    /// Takes the target for what she stands on once she is down.
    void LandOn(Ref<Node> target);

    Tween leap;
    Tween glide;
    /// What she last leapt onto, and where it was when she was last carried by it: she rides what
    /// moves beneath her, and one that moved during her leap takes her along when she lands.
    Ref<Node> ground;
    Vec2 groundAt{0};
    /// Where the last leap ends.
    float groundY = 0;
};

}  // namespace world
