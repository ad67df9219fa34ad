#pragma once

#include "world/prelude.h"

namespace world {

/// Rattles when the figure comes down on a collider on or below its node. Silent in a scene
/// without a PillSoundManager.
class PillSound final : public Component {
public:
    void OnCreate() override;

private:
    void OnTouched(const Collision& collision);
};

}  // namespace world
