/*
 * Places a mask's sprite around its pivot and hands it to the batcher in plain white.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/batcher.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(SpriteMask);

void SpriteMask::Describe(TypeInfo<SpriteMask>& type) {
    type.Field("Sprite", &SpriteMask::sprite);
    type.Property("Size", &SpriteMask::Size, &SpriteMask::SetSize);
}

Vec2 SpriteMask::Size() const {
    // Until a size is set, this follows whichever sprite is assigned; with neither it is zero.
    return size.value_or(sprite ? sprite->size : Vec2(0));
}

void SpriteMask::DrawCover(Batcher& batcher) const {
    if (!sprite)
        return;
    batcher.AddSprite({}, GetNode().DrawnMatrix(), *sprite, sprite->AroundPivot(Size()),
                      Color::White());
}

}  // namespace engine
