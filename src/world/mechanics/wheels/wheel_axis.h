#pragma once

#include "world/prelude.h"

namespace engine {
class Animator;
}

namespace world {

/// The light at a wheel's centre.
class WheelAxis final : public Component {
public:
    static void Describe(TypeInfo<WheelAxis>& type);

    void SetAxisActive(bool value);

    Ref<Animator> animator;
};

}  // namespace world
