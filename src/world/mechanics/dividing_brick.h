#pragma once

#include "world/performance/appearable.h"
#include "world/prelude.h"

namespace engine {
class LineRenderer;
}

namespace world {

/// A bar along its node's y axis, black below and red above, that may reach across the boundary.
/// Where it does, it is a shaft through which the figure passes from one zone to the other.
class DividingBrick final : public Component, public IAppearable {
public:
    static void Describe(TypeInfo<DividingBrick>& type);

    void Appear() override;
    void Disappear() override;

    float Length() const { return RedLength + BlackLength; }
    /// Where the black part ends, as a fraction of the length.
    float PointPosition() const { return BlackLength / Length(); }
    /// Halfway between the middles of the two parts.
    Vec2 Center() const { return (RedPart->Position() + BlackPart->Position()) / 2.0f; }
    /// Shapes the line.
    void SetValue();
    /// Colours the line itself where its parts meet, as a preview for a plain material.
    void EditSetPoints();

    void OnLoad() override;
    void OnStart() override;

    float RedLength = 0;
    float BlackLength = 0;
    int PositionsNum = 20;
    float Width = 0;
    bool DisappearOnAwake = false;
    /// Whether it dips under a landing.
    bool Shake = true;
    Ref<Node> RedPart;
    Ref<Node> BlackPart;
    /// On a child that is turned so that its x axis runs from the black end to the red.
    Ref<LineRenderer> lineRenderer;

private:
    void ShapePart(Node& part, float length, float middle) const;
};

}  // namespace world
