#pragma once

#include "world/prelude.h"

namespace world {

/// Gives its node's sprite and box collider one size, so that a level writes it once.
class SolidSprite final : public Component {
public:
    static void Describe(TypeInfo<SolidSprite>& type);

    void OnLoad() override;

    float Width = 1;
    float Height = 1;
};

}  // namespace world
