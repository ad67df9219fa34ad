/*
 * Tweens a set of sprites to one alpha, each with its own tween of the same Duration. The set is
 * gathered once at start, so sprites added below the node later are not faded.
 */
#include "world/performance/sprite_group.h"

#include "engine/animation/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SpriteGroup);

void SpriteGroup::Describe(TypeInfo<SpriteGroup>& type) {
    type.Field("Duration", &SpriteGroup::Duration);
    type.Operation("ChangeSpriteAlpha", &SpriteGroup::ChangeSpriteAlpha);
}

void SpriteGroup::OnStart() {
    spriteRenderers = GetNode().GetComponentsInChildren<SpriteRenderer>();
}

void SpriteGroup::ChangeSpriteAlpha(float alpha) {
    if (alpha < 0 || alpha > 1) {
        return;
    }
    for (const Ref<SpriteRenderer>& sprite : spriteRenderers) {
        // The list dates from the start, so an entry that no longer refers to a sprite is passed
        // over.
        if (sprite) {
            TweenAlpha(sprite, alpha, Duration);
        }
    }
}

}  // namespace world
