#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "world/prelude.h"

namespace engine {
class EdgeCollider;
class SpriteRenderer;
}  // namespace engine

namespace world {

/// A round, drawn by its shader, that turns as the figure comes up to it from the left, and
/// stretches and roughens as the figure walks on past its middle.
class RotateGround final : public Component {
public:
    enum class ChangeMode { SlowRotateMode, FastRotateMode, StretchMode, AutoStretchMode };

    static void Describe(TypeInfo<RotateGround>& type);

    /// Takes the number of a ChangeMode. With any other, the round stands still.
    void SwitchMode(int targetMode);
    void AutoStretch(float duration);

    void OnStart() override;
    void OnFrame() override;

    float MinAngle = 0;
    float BoundaryAngle = 45;
    float MaxAngle = 270;
    /// For each of the first three modes, how far from the ends of its stretch nothing changes.
    std::vector<float> StartOffsets{1, 0, 0.65f};
    std::vector<float> EndOffsets{0, 0, 0.8f};
    /// The world x at which the slow turn ends and the fast one begins.
    float BoundaryPointX = 0;
    Curve SlowRotateCurve;
    Curve FastRotateCurve;
    float MaxStretchAmount = 0.8f;
    float MaxNoiseAmount = 0.8f;
    /// Keeps the figure inside the left end of the stretched round.
    Ref<Node> AirWallTransform;
    ChangeMode StartMode = ChangeMode::SlowRotateMode;

private:
    /// How much of the current mode's `length` a `distance` is, once `skipped` is taken off it.
    float Share(float distance, float skipped, float length) const;
    float StartOffset() const { return StartOffsets.at(static_cast<size_t>(curMode)); }
    float EndOffset() const { return EndOffsets.at(static_cast<size_t>(curMode)); }
    void Stretch(float pastMiddle);

    Ref<Node> PlayerTranform;
    Ref<SpriteRenderer> sprite;
    Ref<EdgeCollider> edgeCollider;
    ChangeMode curMode = ChangeMode::SlowRotateMode;
    float width = 0;
    float radius = 0;
    Vec2 roundCenterOffset{0};
    float curAngle = 0;
    float curStretchAmount = 0;
    float curNoiseAmount = 0;
    float preStretchAmount = 0;
};

constexpr std::string_view EnumNames(RotateGround::ChangeMode) {
    return "SlowRotateMode FastRotateMode StretchMode AutoStretchMode";
}

}  // namespace world
