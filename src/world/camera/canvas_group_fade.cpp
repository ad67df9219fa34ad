/*
 * Tweens the alpha of the canvas group on its own node towards TargetValue over Duration. Each
 * component holds one target, so fading in and back out takes two values.
 */
#include "world/camera/canvas_group_fade.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"

namespace world {

REGISTER_COMPONENT(CanvasGroupFade);

void CanvasGroupFade::Describe(TypeInfo<CanvasGroupFade>& type) {
    type.Field("Duration", &CanvasGroupFade::Duration);
    type.Field("TargetValue", &CanvasGroupFade::TargetValue);
    type.Operation("Fade", &CanvasGroupFade::Fade);
}

void CanvasGroupFade::Fade() {
    TweenAlpha(GetNode().GetComponent<CanvasGroup>(), TargetValue, Duration);
}

}  // namespace world
