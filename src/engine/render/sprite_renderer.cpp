#include "engine/render/sprite_renderer.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(TypeInfo<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("Sprite", &SpriteRenderer::sprite);
    type.Property("Size", &SpriteRenderer::Size, &SpriteRenderer::SetSize);
    type.Field("FlipX", &SpriteRenderer::FlipX);
    type.Field("FlipY", &SpriteRenderer::FlipY);
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->size : Vec2(0));
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite || Alpha() <= 0)
        return;
    const Affine flip{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}};
    batcher.AddSprite(GetPaint(), GetNode().DrawnMatrix() * flip, *sprite,
                      sprite->AroundPivot(Size()), GetColor());
}

}  // namespace engine
