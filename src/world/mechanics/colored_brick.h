#pragma once

#include <vector>

#include "world/colour/colored_platform.h"
#include "world/performance/appearable.h"

namespace engine {
class LineRenderer;
class PolygonCollider;
}  // namespace engine

namespace world {

/// A straight bar along its node's x axis, of red and black segments in turn.
class ColoredBrick final : public ColoredPlatform, public IAppearable {
public:
    static void Describe(TypeInfo<ColoredBrick>& type);

    void Appear() override;
    void Disappear() override;
    void MeltDisappear(float duration);
    /// Draws the eye to the brick, once in its life.
    void Flash();

    /// Hands the segments to the line's material.
    void SetPoints();
    /// Shapes the line.
    void SetValue();
    /// Colours the line itself by its segments, as a preview for a plain material.
    void EditSetPoints();
    /// Makes `collider` the box between two fractions of the length.
    void SetCollider(PolygonCollider& collider, float left, float right) const;
    Ref<Node> GetTransform(bool isBlack) const { return isBlack ? BlackParts : RedParts; }

    void OnLoad() override;
    void OnStart() override;

    /// Where the colour changes, as ascending fractions of the length; eight at most.
    std::vector<float> PointPositions;
    /// The first segment is black.
    bool Flip = false;
    int PositionsNum = 20;
    /// Half the width of a change of colour in the preview, as a fraction of the length.
    float GradientSharpness = 0.02f;
    float Width = 0;
    float Length = 0;
    Ref<LineRenderer> lineRenderer;
    bool DisappearOnAwake = false;
    float FlashDuration = 1;
    float FlashWaitTime = 1;
    int FlashCount = 1;

private:
    void BuildSegments();
    Routine FlashSteps();

    bool isFlashed = false;
};

}  // namespace world
