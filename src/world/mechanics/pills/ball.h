#pragma once

#include "world/prelude.h"

namespace engine {
class RigidBody;
class SpriteRenderer;
}  // namespace engine

namespace world {

/// A loose ball that trembles, the less the further right the figure is, and can swell.
class Ball final : public Component {
public:
    static void Describe(TypeInfo<Ball>& type);

    /// Only the picture grows.
    void Expend(float targetSize, float duration);
    void Shake();

    void OnStart() override;
    void OnFrame() override;

    // Only their difference counts.
    float StrengthMin = 0;
    float StrengthMax = 0;
    /// Shakes a second.
    int Vibrato = 0;
    bool ShakeActive = false;

private:
    void SetSize(float value);

    float shakeTime = 0;
    float strength = 0;
    Ref<RigidBody> rb;
    Ref<SpriteRenderer> spriteRenderer;
    float size = 0;
    Ref<Node> player;
};

}  // namespace world
