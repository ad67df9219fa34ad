#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeInfo<SpriteRenderer>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }

    /// In the node's units: the sprite's own size until another is set, which stretches it.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }

    void Draw(Batcher& batcher) override;

    bool FlipX = false;
    bool FlipY = false;

private:
    /// The sprite's size, and on every side as far beyond it as the material's "_Outset" says, in
    /// world units: room for a shader to draw an edge that strays outside.
    Rect DrawnRect(const Affine& matrix) const;

    std::shared_ptr<Sprite> sprite;
    std::optional<Vec2> size;
};

}  // namespace engine
