#pragma once

#include <vector>

#include "world/colour/colored_platform.h"

namespace engine {
class LineRenderer;
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

namespace world {

class Player;

/// A bar that slides through a fixed knob: red on the knob's left, and black on its right. The
/// scene's EmotionPool says how much of it is red.
class EmotionBrick final : public ColoredPlatform {
public:
    static constexpr std::string_view Tag = "EmotionBrick";
    static constexpr int PositionsNum = 40;

    static void Describe(TypeInfo<EmotionBrick>& type);

    /// `value` is the red share of the length.
    void SetPosition(float value);
    void SetBrick();

    /// Fades in, and leaves the colliders to Solidify.
    void Appear(float duration);
    void Solidify();
    void Hide();

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    float DividePosition = 0;
    float Width = 0;
    float Length = 0;
    /// Half the width of the blend from red to black, as a fraction of the length.
    float GradientSharpness = 0;
    Ref<LineRenderer> lineRenderer;
    /// The knob.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<PolygonCollider> RedCollider;
    Ref<PolygonCollider> BlackCollider;
    /// Gives the colliders' edges evenly spaced points, which a mixer needs in order to cut with
    /// them.
    bool ColliderMixer = false;
    float ColliderMixerInsertLength = 10;

private:
    void SetValue();
    void SetCollider();
    std::vector<Vec2> Subdivided(const std::vector<Vec2>& corners) const;
    void SetCollidersEnabled(bool value);
    /// Whether the knob has no level, solid bar beside it.
    bool IsKnobBare() const;
    bool IsKnobUnderfoot() const;
    void BounceIfBare();

    Ref<Player> player;
    /// The figure stood on the knob in the last physics step.
    bool isUnderfoot = false;
    RoutineHandle bouncing;
};

}  // namespace world
