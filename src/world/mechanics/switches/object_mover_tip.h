#pragma once

#include "engine/animation/tween.h"
#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace engine {
class Image;
class Rectangle;
}  // namespace engine

namespace world {

/// The bar that runs down while a mover rests.
class ObjectMoverTip final : public Component {
public:
    /// Of a full bar, in canvas units.
    static constexpr float TIPHEIGHT = 0.84f;

    static void Describe(TypeInfo<ObjectMoverTip>& type);

    /// Goes over to the mover's other side, mirrored.
    void ChangePosition();
    /// The first call of a countdown also fades the bar in, in red and black by turns.
    void SetPropotionDirectly(float proportion);
    Tween SetProportion(float proportion, float duration, Ease ease);
    /// Ends this countdown.
    void ResetTweening() { isTweening = false; }

    /// As a fraction of the full bar.
    float TipHeight() const;
    void SetTipHeight(float proportion);

    void OnStart() override;

    Ref<Image> TipImage;
    Ref<Rectangle> TipRectTransform;
    /// Of the next countdown.
    ColorType currentColor = ColorType::Red;

private:
    bool isTweening = false;
    Vec2 firstPosition{0};
    Vec2 otherPosition{0};
    Vec2 firstScale{1};
    Vec2 otherScale{1};
};

}  // namespace world
