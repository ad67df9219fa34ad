/*
 * Shows a share from 0 to 1 as the height of an image, and flips the image between two mirrored
 * places. SetPropotionDirectly sets the height at once and, on the first call of a round, fades
 * the image in; SetProportion glides there instead. Both go through SetTipHeight, and isTweening
 * marks that the fade of this round has begun.
 */
#include "world/mechanics/switches/object_mover_tip.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "world/colour/color_manager.h"

namespace world {
namespace {

constexpr float FadeInSeconds = 0.5f;
constexpr float SamePlace = 1e-5f;

}  // namespace

REGISTER_COMPONENT(ObjectMoverTip);

void ObjectMoverTip::Describe(TypeInfo<ObjectMoverTip>& type) {
    type.Field("TipImage", &ObjectMoverTip::TipImage);
    type.Field("TipRectTransform", &ObjectMoverTip::TipRectTransform);
    type.Field("currentColor", &ObjectMoverTip::currentColor);
    type.Property("TipHeight", &ObjectMoverTip::TipHeight, &ObjectMoverTip::SetTipHeight);
    type.Operation("ChangePosition", &ObjectMoverTip::ChangePosition);
    type.Operation("SetPropotionDirectly", &ObjectMoverTip::SetPropotionDirectly);
    type.Operation("SetProportion", &ObjectMoverTip::SetProportion);
    type.Operation("ResetTweening", &ObjectMoverTip::ResetTweening);
}

void ObjectMoverTip::OnStart() {
    firstPosition = GetNode().LocalPosition();
    // The second place mirrors the first through the parent's origin, with the picture upside
    // down: (0, 2) at scale (1, 1) becomes (0, -2) at (1, -1).
    otherPosition = -firstPosition;
    firstScale = GetNode().LocalScale();
    otherScale = {firstScale.x, -firstScale.y};
}

void ObjectMoverTip::ChangePosition() {
    // The place itself tells which end is current, within a small tolerance; from anywhere else
    // the tip goes back to the first.
    const bool isAtFirst = glm::distance(GetNode().LocalPosition(), firstPosition) < SamePlace;
    GetNode().SetLocalPosition(isAtFirst ? otherPosition : firstPosition);
    GetNode().SetLocalScale(isAtFirst ? otherScale : firstScale);
}

void ObjectMoverTip::SetPropotionDirectly(float proportion) {
    SetTipHeight(proportion);
    // This is called in frame after frame, so the flag keeps the colour and the fade from starting
    // over each time.
    if (std::exchange(isTweening, true)) {
        return;
    }
    TipImage->SetColor(ColorManager::ColorTypeToColor(currentColor));
    TipImage->SetAlpha(0);
    TweenAlpha(TipImage, 1, FadeInSeconds);
    // The colour is turned for the next fade; this one already has its own.
    currentColor = ColorManager::ReverseColorType(currentColor);
}

Tween ObjectMoverTip::SetProportion(float proportion, float duration, Ease ease) {
    // The tween reads and writes the share and not the raw height, so `proportion` has the same
    // scale as in SetPropotionDirectly.
    return TweenProperty(this, &ObjectMoverTip::TipHeight, &ObjectMoverTip::SetTipHeight,
                         proportion, duration)
        .SetEase(ease);
}

float ObjectMoverTip::TipHeight() const {
    return TipRectTransform->Height() / TIPHEIGHT;
}

void ObjectMoverTip::SetTipHeight(float proportion) {
    TipRectTransform->SetHeight(proportion * TIPHEIGHT);
}

}  // namespace world
