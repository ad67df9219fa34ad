#pragma once

#include "engine/core/curve.h"
#include "world/prelude.h"

namespace world {

/// A pool's picture that travels over the sky like a moon, from right to left, as the figure
/// crosses the view. It never goes back.
class EmotionPoolRotateWithPlayer final : public Component {
public:
    static void Describe(TypeInfo<EmotionPoolRotateWithPlayer>& type);

    void OnStart() override;
    void OnFrame() override;

    // Over the journey, from 0 to 1: the height above InitPosY, and the picture's "_Phase".
    Curve YCurve;
    Curve ChangeCurve;
    // The margins, at the view's left and right, in which the figure moves nothing.
    float StartOffset = 0;
    float EndOffset = 0;
    float RightPosX = 0;
    float LeftPosX = 0;
    float InitPosY = 0;
    /// Of the view.
    float Width = 0;

private:
    void ShowPhase(float progress);

    Ref<Node> PlayerTransform;
    /// The furthest progress so far.
    float preMapValue = 0;
};

}  // namespace world
