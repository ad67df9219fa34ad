#pragma once

#include "world/prelude.h"

namespace world {

/// Shrinks and fades a dot once it has bounced off something.
class DotDisappear final : public Component {
public:
    static void Describe(TypeInfo<DotDisappear>& type);

    void OnCollisionExit(const Collision& collision) override;

    float duration = 0;
};

}  // namespace world
