#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class Player;

/// Carries the figure on by one fixed step with each jump, until the steps run out.
class PlayerJumpStep final : public Component {
public:
    static void Describe(TypeInfo<PlayerJumpStep>& type);

    void OnStart() override;

    bool Active = false;
    /// The distance that each jump covers, the first from where it takes off.
    std::vector<float> steps;

private:
    void TakeStep();

    Ref<Player> player;
    int step = 0;
    /// Where the last step ends, so that being pushed about in between adds up to no error.
    float reachedX = 0;
};

}  // namespace world
