#pragma once

#include "world/prelude.h"

namespace world {

/// Walks the figure to a place at its own speed, and tells when it has arrived.
class PlayerMoveTo final : public Component {
public:
    static void Describe(TypeInfo<PlayerMoveTo>& type);

    void Move();

    float targetX = 0;
    SceneEvent OnComplete;
};

}  // namespace world
