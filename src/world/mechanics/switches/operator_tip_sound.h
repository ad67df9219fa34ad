#pragma once

#include "world/prelude.h"

namespace world {

/// The chime of a switch's hint, which keeps quiet behind the loading screen.
class OperatorTipSound final : public Component {
public:
    static void Describe(TypeInfo<OperatorTipSound>& type);

    void PlaySound();
};

}  // namespace world
