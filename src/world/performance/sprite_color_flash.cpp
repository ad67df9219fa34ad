/*
 * Pulses a sprite's colour to TargetColor and back while active. OnFrame counts untilFlash down
 * and starts a new tween sequence when it runs out; switching off stops new sequences only.
 */
#include "world/performance/sprite_color_flash.h"

#include "engine/animation/sequence.h"
#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SpriteColorFlash);

void SpriteColorFlash::Describe(TypeInfo<SpriteColorFlash>& type) {
    type.Field("Duration", &SpriteColorFlash::Duration);
    type.Field("WaitTime", &SpriteColorFlash::WaitTime);
    type.Field("OriginalColor", &SpriteColorFlash::OriginalColor);
    type.Field("TargetColor", &SpriteColorFlash::TargetColor);
    type.Setter("Active", &SpriteColorFlash::SetActive);
}

void SpriteColorFlash::SetActive(bool value) {
    active = value;
    // Clearing the countdown keeps a newly activated flash from waiting out the rest of an old
    // one.
    untilFlash = 0;
}

void SpriteColorFlash::OnFrame() {
    untilFlash -= The<Time>().Delta();
    if (!active || untilFlash > 0) {
        return;
    }
    // The countdown covers the flash as well as the pause: with Duration 1 and WaitTime 2, a flash
    // starts about every 3 s, taking 0.5 s each way and resting for 2 s.
    untilFlash = Duration + WaitTime;
    const Ref<SpriteRenderer> sprite = GetNode().GetComponent<SpriteRenderer>();
    Sequence(sprite)
        .Append(TweenColor(sprite, TargetColor, Duration / 2))
        .Append(TweenColor(sprite, OriginalColor, Duration / 2).SetEase(Ease::InQuad));
}

}  // namespace world
