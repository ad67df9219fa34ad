#pragma once

#include "world/colour/color_layout.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace world {

/// The staircase layout: columns whose boundary steps evenly from DividePosition on the left to
/// its opposite on the right, with the primary zone above the steps.
class ColorManagerType4 final : public ColorLayout {
public:
    static void Describe(TypeInfo<ColorManagerType4>& type);

    void SetBackground() override;
    void SetCollider() override;
    ColorType PositionColor(Vec2 position) const override;
    Vec2 GetOffset() const override { return Offset->Position(); }

    void OnLoad() override;

    Ref<Rectangle> CanvasRectTransform;
    /// Left to right. When none are given, `Columns` of them are made.
    std::vector<Ref<Rectangle>> ImageRectTransforms;
    int Columns = 5;
    Ref<EdgeCollider> EdgeColliderTrigger;
    Ref<EdgeCollider> EdgeColliderCollision;
    Ref<EdgeCollider> OutlineCollider;
    Ref<Node> Offset;
    std::vector<Ref<Image>> UpImages;
    std::vector<Ref<Image>> DownImages;

private:
    void PaintZones(Color primary, Color reverse, float fadeTime) override;
    int ColumnCount() const { return static_cast<int>(ImageRectTransforms.size()); }
    /// The stairs keep the designed width on any screen.
    float StairsWidth() const { return GetScreenHeight() * 16 / 9; }
    /// Above the view's centre, as a share of its height.
    float StepHeight(int column) const;
};

}  // namespace world
