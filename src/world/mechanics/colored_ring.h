#pragma once

#include "world/colour/colored_platform.h"

namespace engine {
class LineRenderer;
}

namespace world {

/// A ring of one red and one black arc. Angles run from its left point over the top.
class ColoredRing final : public ColoredPlatform {
public:
    static void Describe(TypeInfo<ColoredRing>& type);

    /// The fractional part of `p`.
    static float Pos01(float p) { return p - std::floor(p); }

    /// Brings the line and the colliders up to date after a field has changed.
    void SetRing();
    // Unless forced, these do nothing while the radius, or the red length, is as it was.
    void SetShape(bool forced);
    void SetCollider(bool forced);

    void OnLoad() override { Build(); }

    /// How many degrees the two colours blend over.
    float gradientAngle = 10;
    /// In degrees.
    float redLength = 0;
    float width = 0.1f;
    /// To the inner edge.
    float radius = 3;
    int pointCnt = 360;
    Ref<LineRenderer> lineRenderer;

private:
    void Build();
    Ref<Node> AddArc(Node& group, std::string name, float from, float to) const;
    void Paint();

    float colliderRedLength = -1;
    float shapeRadius = -1;
    Ref<Node> redObj;
    Ref<Node> blueObj;
};

}  // namespace world
