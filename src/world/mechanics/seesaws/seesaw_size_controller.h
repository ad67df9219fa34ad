#pragma once

#include "world/prelude.h"

namespace world {

/// Lays out a seesaw's collider and pictures from its length and width.
class SeesawSizeController final : public Component {
public:
    static void Describe(TypeInfo<SeesawSizeController>& type);

    /// The children "spr1", "spr3" and "spr5" keep their shape, and the two between them stretch.
    void Set();

    void OnLoad() override { Set(); }

    float length = 7;
    float width = 0.7f;
};

}  // namespace world
