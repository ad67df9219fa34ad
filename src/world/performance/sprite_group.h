#pragma once

#include <vector>

#include "world/prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace world {

/// Fades all sprites on and below its node together.
class SpriteGroup final : public Component {
public:
    static void Describe(TypeInfo<SpriteGroup>& type);

    /// Ignores an alpha outside 0 to 1.
    void ChangeSpriteAlpha(float alpha);

    void OnStart() override;

    float Duration = 1;

private:
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

}  // namespace world
