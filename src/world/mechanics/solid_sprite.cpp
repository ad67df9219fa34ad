/*
 * Copies one width and height to the sprite renderer and the box collider on load, and shifts the
 * box to where the picture lies.
 */
#include "world/mechanics/solid_sprite.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"

namespace world {

REGISTER_COMPONENT(SolidSprite);

void SolidSprite::Describe(TypeInfo<SolidSprite>& type) {
    type.Field("Width", &SolidSprite::Width).AtLeast(0.05);
    type.Field("Height", &SolidSprite::Height).AtLeast(0.05);
}

void SolidSprite::OnLoad() {
    const Vec2 size{Width, Height};
    SpriteRenderer& renderer = *GetNode().GetComponent<SpriteRenderer>();
    renderer.SetSize(size);
    BoxCollider& box = *GetNode().GetComponent<BoxCollider>();
    box.SetSize(size);
    // The box is centred by the sprite's pivot; with no sprite there is none to go by, and the
    // offset stays as it was.
    if (const Asset<Sprite>& sprite = renderer.GetSprite()) {
        box.SetOffset(sprite->AroundPivot(size).Centre());
    }
}

}  // namespace world
