/*
 * Draws a sprite through the batcher, mirrored by the flip flags and widened by the material's
 * outset. Draw returns early without a sprite, so DrawnRect may dereference it unchecked.
 */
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
    // Applied before the node's matrix, so the sprite mirrors about its own pivot.
    const Affine flip{{FlipX ? -1 : 1, 0}, {0, FlipY ? -1 : 1}};
    const Affine matrix = GetNode().DrawnMatrix() * flip;
    batcher.AddSprite(GetPaint(), matrix, *sprite, DrawnRect(matrix), GetColor());
}

Rect SpriteRenderer::DrawnRect(const Affine& matrix) const {
    Rect rect = sprite->AroundPivot(Size());
    const std::shared_ptr<Material>& material = SharedMaterial();
    const Vec2 scale{glm::length(matrix.x), glm::length(matrix.y)};
    // A sprite squashed flat shows nothing, and has no outset.
    if (material && material->Has("_Outset") && glm::all(glm::greaterThan(scale, Vec2(1e-4f)))) {
        // The rectangle is in node units, so the world outset is divided by the scale: 0.1 at
        // scale 2 adds 0.05 a side.
        const Vec2 outset = material->GetFloat("_Outset") / scale;
        rect = {rect.min - outset, rect.max + outset};
    }
    return rect;
}

}  // namespace engine
