#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Batcher;

/// An unseen sprite whose alpha shows or hides the renderers that ask for it.
class SpriteMask final : public Component {
public:
    static void Describe(TypeInfo<SpriteMask>& type);

    /// As SpriteRenderer::Size.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }

    void DrawCover(Batcher& batcher) const;

    std::shared_ptr<Sprite> sprite;

private:
    std::optional<Vec2> size;
};

}  // namespace engine
