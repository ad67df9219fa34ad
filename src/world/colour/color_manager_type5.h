#pragma once

#include "world/colour/color_layout.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace world {

/// The vertical layout: an upright boundary, with the primary zone on its left.
class ColorManagerType5 final : public ColorLayout {
public:
    static void Describe(TypeInfo<ColorManagerType5>& type);

    void SetBackground() override;
    void SetCollider() override;
    ColorType PositionColor(Vec2 position) const override;

    Ref<Rectangle> CanvasRectTransform;
    Ref<Rectangle> RectTransformLeft;
    Ref<EdgeCollider> EdgeColliderVerticalTrigger;
    Ref<EdgeCollider> EdgeColliderVerticalCollision;
    Ref<EdgeCollider> OutlineCollider;
    Ref<Image> LeftImage;
    Ref<Image> BackGround;

private:
    void PaintZones(Color primary, Color reverse, float fadeTime) override;
    /// From the view's centre.
    float BoundaryX() const { return GetScreenWidth() * DividePosition / 2; }
};

}  // namespace world
