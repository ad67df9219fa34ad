/*
 * Runs a counted series of zone swaps from the frame loop. StartFlash arms it, and OnFrame then
 * waits out TimeGap between swaps and passes each new colour to the shared ColorManager. SpeedUp
 * changes the gap while the series runs.
 */
#include "world/colour/color_manager_flash.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(ColorManagerFlash);

void ColorManagerFlash::Describe(TypeInfo<ColorManagerFlash>& type) {
    type.Field("count", &ColorManagerFlash::count);
    type.Field("TimeGap", &ColorManagerFlash::TimeGap);
    type.Field("spriteRenderer", &ColorManagerFlash::spriteRenderer);
    type.Field("SpeedUpDuration", &ColorManagerFlash::SpeedUpDuration);
    type.Field("SpeedUpTarget", &ColorManagerFlash::SpeedUpTarget);
    type.Operation("StartFlash", &ColorManagerFlash::StartFlash);
    type.Operation("SpeedUp", &ColorManagerFlash::SpeedUp);
}

void ColorManagerFlash::StartFlash() {
    active = true;
    // The timer starts full, so the first swap comes on the next frame instead of after a gap.
    flashTime = TimeGap;
    flashCount = 0;
}

void ColorManagerFlash::SpeedUp() {
    TweenField(this, &ColorManagerFlash::TimeGap, SpeedUpTarget, SpeedUpDuration);
}

void ColorManagerFlash::OnFrame() {
    active = active && flashCount < count;
    if (!active) {
        return;
    }
    if (flashTime < TimeGap) {
        flashTime += The<Time>().Delta();
        return;
    }
    flashTime = 0;
    ++flashCount;
    // Read before SetColor: the sprite fades to the colour that the zones are leaving. With red
    // zones, it turns red while they turn black.
    const ColorType current = ColorManager::Instance->colorType;
    if (spriteRenderer) {
        TweenColor(spriteRenderer, ColorManager::ColorTypeToColor(current),
                   ColorManager::ShadeDuration);
    }
    ColorManager::Instance->SetColor(ColorManager::ReverseColorType(current),
                                     ColorManager::ShadeDuration);
}

}  // namespace world
