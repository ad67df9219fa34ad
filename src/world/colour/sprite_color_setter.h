#pragma once

#include <vector>

#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Gives sprites the primary zone's colour, or its reverse, whenever that changes.
class SpriteColorSetter final : public Component {
public:
    static void Describe(TypeInfo<SpriteColorSetter>& type);

    void SetColor(ColorType color, float fadeTime);

    void OnStart() override;

    std::vector<Ref<SpriteRenderer>> sprites;
    bool Reverse = false;
};

}  // namespace world
