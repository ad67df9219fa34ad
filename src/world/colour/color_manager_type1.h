#pragma once

#include "world/colour/color_layout.h"

namespace engine {
class Camera;
class Image;
class Rectangle;
}  // namespace engine

namespace world {

/// The horizontal layout: a horizon, with the primary zone above it.
class ColorManagerType1 final : public ColorLayout {
public:
    static void Describe(TypeInfo<ColorManagerType1>& type);

    void SetBackground() override;
    void SetCollider() override;
    ColorType PositionColor(Vec2 position) const override;

    void ReverseColor(float fadeTime) { SetColor(ReverseColorType(colorType), fadeTime); }
    /// Swaps the zones again and again for `duration` seconds, ever more slowly.
    void FrequentlyReverseColor(float duration);
    /// Lets the zones fade into each other until StopColorChange.
    void SlowlyReverseColor(float interval) { Start(SwapForever(interval)); }
    /// Also kills every other tween of the game.
    void StopColorChange();
    void ChangeDivideHeight(float target) { TweeningDividePosition(target, 2); }
    void ChangeDivideHeightImmediately(float target) { TweeningDividePosition(target, 0); }
    /// Shades the lower zone from grey, at step 0, to black at the last of PartialColorNum steps.
    void PartialChangeColor(int step);
    void BindWithCamera(Ref<Camera> camera);

    void OnFrame() override;

    Ref<Rectangle> CanvasRectTransform;
    Ref<Rectangle> UpRectTransform;
    Ref<Image> UpBackground;
    Ref<Image> DownBackground;
    Ref<EdgeCollider> EdgeColliderTrigger;
    Ref<EdgeCollider> EdgeColliderCollision;
    Ref<EdgeCollider> OutlineCollider;
    int PartialColorNum = 5;
    /// True: the horizon rises and sinks with the camera. False: it keeps its first height.
    bool CanHeightChange = true;

private:
    void SetUp() override;
    void PaintZones(Color primary, Color reverse, float fadeTime) override;
    Routine SwapForever(float interval);

    float groundHeight = 0;
};

}  // namespace world
