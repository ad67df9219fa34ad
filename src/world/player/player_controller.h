#pragma once

#include "engine/core/curve.h"
#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

class Player;
class SpriteAppearable;

/// Carries the figure, which lies below this node, on a platform: it glides, follows the user's
/// push to the right, rides a wave, and sets the figure afloat.
class PlayerController final : public Component {
public:
    static void Describe(TypeInfo<PlayerController>& type);

    // The figure and the platform together.
    void Appear();
    void Disappear();

    void SmoothMove();
    /// Takes the figure to `target`, and back again.
    void PlayerWaveUpAndDown(Ref<Node> target);
    /// Lets go of the figure, upright and in line with `xAlignTarget`, and hides the platform.
    void UnBindPlayer(Ref<Node> xAlignTarget);
    void PlayerSpeedToZero();
    void PlayerFloat();
    void StopPlayerFloat() { FloatCoroutine.Stop(); }

    void OnStart() override;
    void OnFrame() override;

    Ref<Node> PlayerTransform;
    /// Carries a SpriteAppearable.
    Ref<Node> PlatformTransform;
    float AppearTime = 0;
    bool DisappearOnAwake = false;
    Vec2 TargetPos{0};
    float moveTime = 0;
    float WaveUpTime = 0;
    float WaveDownTime = 0;
    Curve WaveDownCurve;
    /// The rise in each frame, over one cycle from 0 to 1.
    Curve PlayerFloatCurve;
    float PlayerFloatCycle = 1;  // seconds
    bool isControlWithPlatform = false;

private:
    Ref<SpriteRenderer> Figure() const;
    Ref<SpriteAppearable> Platform() const;
    Routine Float();

    Ref<Player> player;
    RoutineHandle FloatCoroutine;
};

}  // namespace world
