#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "world/colour/color_type.h"
#include "world/colour/colored_platform.h"
#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
class Template;
}  // namespace engine

namespace world {

class Paddle;
class StuckCollider;
class WheelAxis;

/// Four red or black paddles on an axis, turned by quarters. When a solid paddle runs into ground,
/// the wheel stops and turns back.
class ColoredWheel final : public ColoredPlatform, public IAppearable {
public:
    static constexpr int SIZE = 4;

    static void Describe(TypeInfo<ColoredWheel>& type);

    /// A quarter turn clockwise for each unit of `direction`. A busy or stuck wheel refuses.
    void Rotate(int direction);
    /// There on one call, and back on the next.
    void RotateCycle(int direction) { Rotate(cycle ? -direction : direction); }
    /// A turn that nothing refuses or rewinds.
    void ForceRotate(int direction);
    bool IsStuck() const;
    /// The light stays on while the wheel turns or the figure is at a switch.
    void SetAxis(bool value);
    /// Tells the paddles that those which stood now lie flat, and the other way round.
    void UpdatePaddleState();

    void Appear() override;
    void Disappear() override { GetNode().SetActive(false); }
    void FadeAppear(float duration);

    void OnLoad() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Red or Black, clockwise from the left paddle.
    std::vector<ColorType> paddleColors = std::vector(SIZE, ColorType::Red);
    /// A Paddle that points left, with a child "StuckCollider" at its tip.
    Asset<Template> PaddlePrefab;
    /// The seconds of a turn, and the least between two requests.
    float Duration = 0.7f;
    /// Mirrors the layout: the colours run counter-clockwise from the right paddle.
    bool HorizontalReverse = false;
    bool DisappearOnAwake = false;
    bool PlayerInOperator = false;

private:
    void AddPaddle(int index);
    void AimFrom(float angle, int direction);
    Tween TurnToTarget();
    void EndTurn();
    Routine Rewind();

    std::vector<Ref<Paddle>> paddles;
    std::vector<Ref<StuckCollider>> stuckColliders;
    Ref<WheelAxis> wheelAxis;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    float targetRotation = 0;
    bool isPlaying = false;
    bool isRewinding = false;
    double lastRotateTime = -1;
    bool cycle = false;
};

}  // namespace world
