#pragma once

#include "world/prelude.h"

namespace world {

class Player;

/// A platform that the figure jumps up through and lands on.
class SinglePassPlatform final : public Component {
public:
    static void Describe(TypeInfo<SinglePassPlatform>& type);

    void OnStart() override;
    void OnPhysicsStep() override;

    /// Its top lies half of this above the node.
    float Height = 0;

private:
    Ref<Player> player;
    Ref<Collider> m_Collider;
    /// The figure is on its way through.
    bool startSingle = false;
};

}  // namespace world
