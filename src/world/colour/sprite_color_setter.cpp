/*
 * Subscribes to the colour manager's OnSetColor on start and hands each colour it announces to the
 * listed sprites, as a tween of the given duration.
 */
#include "world/colour/sprite_color_setter.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/colour/color_manager.h"

namespace world {

REGISTER_COMPONENT(SpriteColorSetter);

void SpriteColorSetter::Describe(TypeInfo<SpriteColorSetter>& type) {
    type.Field("sprites", &SpriteColorSetter::sprites);
    type.Field("Reverse", &SpriteColorSetter::Reverse);
    type.Operation("SetColor", &SpriteColorSetter::SetColor);
}

void SpriteColorSetter::OnStart() {
    ColorManager::Instance->OnSetColor.Add(this, &SpriteColorSetter::SetColor);
}

void SpriteColorSetter::SetColor(ColorType color, float fadeTime) {
    // The reverse is taken from the announced colour, not from the one on show, so repeating a
    // call does not flip the sprites back.
    const ColorType shown = Reverse ? ColorManager::ReverseColorType(color) : color;
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        TweenColor(sprite, ColorManager::ColorTypeToColor(shown), fadeTime);
    }
}

}  // namespace world
