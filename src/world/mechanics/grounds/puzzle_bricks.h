#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "world/prelude.h"

namespace world {

/// Marks a brick of PuzzleBricks.
class PuzzleBrick final : public Component {};

/// A row of black bricks whose heights run as a wave, and which the red ones between them later
/// join to make a wall. Every brick is one unit square, and is shaped by its scale.
class PuzzleBricks final : public Component {
public:
    static void Describe(TypeInfo<PuzzleBricks>& type);

    bool Active() const { return active; }
    /// The wave begins once the bricks have glided onto it, and stops at once.
    void SetActive(bool value);
    /// Lays the row out level.
    void SetBricks();
    /// Draws the figure, and a gap of the row, to the middle.
    void ResetPosition(float duration);
    void ExpendY(float duration);
    void RedExpendX(float duration);
    void BlackExpendX(float duration);

    void OnStart() override;
    void OnPhysicsStep() override;

    std::vector<Ref<Node>> BlackBricks;
    std::vector<Ref<Node>> RedBricks;
    float Width = 0;
    float Gap = 0;
    float Speed = 0;
    float PositionOffset = 0;
    float CenterOffset = 0;
    float AmplitudeOffset = 0;
    float Amplitude = 0;
    float Frequency = 0;
    float Phase = 0;
    Curve animationCurve;

private:
    /// Black brick i has place i in the row, and the red one to its right i + 0.5.
    void Place(Node& brick, float place) const;
    void PlaceBlackBricks() const;
    void PlaceRedBricks() const;
    float WaveHeight(const Node& brick, float secondsAhead) const;
    void JoinWave();

    std::vector<Ref<Collider>> collider2Ds;
    bool active = false;
};

}  // namespace world
