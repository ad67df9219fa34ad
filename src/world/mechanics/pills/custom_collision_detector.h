#pragma once

#include "world/prelude.h"

namespace world {

/// Passes on the collisions that begin on its node.
class CustomCollisionDetector final : public Component {
public:
    using CustomOnCollisionEnter = Event<const Collision&>;

    void OnCollisionEnter(const Collision& collision) override;

    CustomOnCollisionEnter collisionEnterHandler;
};

}  // namespace world
