#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "world/performance/appearable.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

class EmotionBrick;
class EmotionPoolPorpotionOperator;

/// The share of red that all of a scene's emotion bricks have, and the picture that shows it.
class EmotionPool final : public Component, public IAppearable, public IMuteAppearable {
public:
    static void Describe(TypeInfo<EmotionPool>& type);

    /// Steps to the next preset, and turns round at either end of the list.
    void MoveCycle();
    /// Whether the next step will shrink the red share.
    bool IsNextDecrease() const;
    /// Updates the indicators when it arrives.
    Tween SmoothSetDividePosition(float position, float duration, Ease ease);
    void SmoothSetDividePosition(float position);
    void DropDown();
    /// Runs round and round the presets for `duration` seconds, ever more slowly.
    void FrequentlyWave(float duration);

    /// Turns the picture and every brick a quarter clockwise for each unit of `direction`, unless
    /// they are still turning.
    void Rotate(int direction);
    /// There on one call, and back on the next.
    void RotateCycle(int direction);

    /// Hands the share to the picture and the bricks.
    void SetBricks();
    /// True fades the pool's hum out.
    void SetMute(bool value);
    bool IsHiding() const { return isHiding; }

    void Appear() override;
    void Disappear() override;
    void MuteAppear() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    float DividePosition = 0;
    /// At least two.
    std::vector<float> DividePositions;
    int PositionIndex = 0;
    int DivideCount = 4;
    Ref<SpriteRenderer> RedRenderer;
    /// The seconds of a step.
    float Duration = 1;
    bool DisappearOnAwake = false;
    /// The bricks hold again after a third of it.
    float AppearDuration = 2;
    bool mute = false;

private:
    /// Presets that break this are reported once, at the start, and then change nothing.
    bool HasPresets() const;
    int NextIndex() const;
    void SetIndicators(float duration);

    std::vector<Ref<EmotionPoolPorpotionOperator>> emotionPoolOperators;
    std::vector<Ref<EmotionBrick>> emotionBricks;
    /// A turn is under way.
    bool isPlaying = false;
    bool isHiding = false;
    /// What it returns to when it appears again.
    float presetDividePosition = 0;
    int CycleDirection = 1;
    bool cycle = false;
    double lastRotateTime = -1;
    RoutineHandle solidifying;
};

}  // namespace world
