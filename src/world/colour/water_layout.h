#pragma once

#include "world/colour/color_layout.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace world {

class WaterGenerator;

/// Base of the two layouts that fill each half of the view with water. The left surface lies as far
/// above the middle as the right one below it. The waters stay put, so the camera must too.
class WaterLayout : public ColorLayout {
public:
    static void Describe(TypeInfo<WaterLayout>& type);

    void SetBackground() final;
    void SetCollider() final;
    void Wave(Vec2 position, float height) final;

    void OnStart() final;

    Ref<Rectangle> CanvasRectTransform;
    Ref<Rectangle> UpRectTransformLeft;
    Ref<Rectangle> UpRectTransformRight;
    Ref<EdgeCollider> EdgeColliderTriggerLeft;
    Ref<EdgeCollider> EdgeColliderTriggerRight;
    Ref<EdgeCollider> OutlineCollider;
    std::vector<Ref<Image>> UpImages;

    // These exist from the layout's start. The solid edges are the waters' own.
    Ref<WaterGenerator> w1;
    Ref<WaterGenerator> w2;
    Ref<EdgeCollider> EdgeColliderCollisionLeft;
    Ref<EdgeCollider> EdgeColliderCollisionRight;

protected:
    /// Lays the edges between the halves. The heights count from the middle of the view.
    virtual void LayVerticalEdges(float leftSurface, float rightSurface) = 0;
    /// The trigger edges along which a dividing part may let the figure through.
    virtual std::vector<Ref<EdgeCollider>> Boundaries() const;
    /// Opens or shuts the solid edges other than the waters'.
    virtual void SetWallsOpen(bool) {}

    bool IsOnLeft(Vec2 position) const { return position.x < GetOffset().x; }
    bool IsAboveWater(Vec2 position) const;
    void PaintWaters(Color left, Color right, float fadeTime);

private:
    float LeftSurface() const { return DividePosition * GetScreenHeight() / 2; }
    Ref<WaterGenerator> CreateWater() const;
    void FitWatersToView();

    /// The view's size when the waters were last fitted to it.
    Vec2 fittedSize{0};
};

}  // namespace world
