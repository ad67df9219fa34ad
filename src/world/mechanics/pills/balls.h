#pragma once

#include <vector>

#include "world/prelude.h"

namespace world {

class Ball;

/// Passes a cue on to the balls that are its node's children.
class Balls final : public Component {
public:
    static void Describe(TypeInfo<Balls>& type);

    void SetShakeActive(bool value);
    void Expend();

    void OnStart() override;

    float ExpendTargetSize = 0;
    float ExpendDuration = 0;

private:
    std::vector<Ref<Ball>> balls;
};

}  // namespace world
