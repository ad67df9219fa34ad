#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class ColoredPillBrick;

/// Gives one cue to several pill bricks. Its node is hidden until the scene shows it.
class ColoredPillBrickManager final : public Component {
public:
    static void Describe(TypeInfo<ColoredPillBrickManager>& type);

    void Shake(float duration);
    void Drop();
    void Morph(float duration);

    void OnStart() override { GetNode().SetActive(false); }

    std::vector<Ref<ColoredPillBrick>> coloredPillBricks;
};

}  // namespace world
