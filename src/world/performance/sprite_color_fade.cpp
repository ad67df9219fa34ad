/*
 * Each cue tweens the sprite's colour to a further point between the colour it had at start and
 * TargetColor. The counter holds the number of the next step, and a reset sets it back to 1 as the
 * colour returns.
 */
#include "world/performance/sprite_color_fade.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SpriteColorFade);

void SpriteColorFade::Describe(TypeInfo<SpriteColorFade>& type) {
    type.Field("TargetColor", &SpriteColorFade::TargetColor);
    type.Field("Step", &SpriteColorFade::Step);
    type.Field("Duration", &SpriteColorFade::Duration);
    type.Field("AutoReset", &SpriteColorFade::AutoReset);
    type.Operation("ColorNext", &SpriteColorFade::ColorNext);
    type.Operation("ColorReset", &SpriteColorFade::ColorReset);
}

void SpriteColorFade::OnStart() {
    spriteRenderer = GetNode().GetComponent<SpriteRenderer>();
    startColor = spriteRenderer->GetColor();
}

void SpriteColorFade::ColorNext() {
    if (currentStep <= Step) {
        // With a Step of 4 the cues give shares of 0.25, 0.5, 0.75 and 1, and a fifth cue resets
        // or does nothing. The cast prevents an integer division, and since currentStep is at
        // least 1, Step cannot be 0 here.
        const float share = static_cast<float>(currentStep++) / Step;
        TweenColor(spriteRenderer, Lerp(startColor, TargetColor, share), Duration);
    } else if (AutoReset) {
        ColorReset();
    }
}

void SpriteColorFade::ColorReset() {
    currentStep = 1;
    TweenColor(spriteRenderer, startColor, Duration);
}

}  // namespace world
