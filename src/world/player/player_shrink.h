#pragma once

#include "world/prelude.h"

namespace world {

/// A hinge that takes hold of the figure and folds it away.
class PlayerShrink final : public Component {
public:
    static void Describe(TypeInfo<PlayerShrink>& type);

    /// Goes to the figure, and makes it a child of this node.
    void BindWithPlayer(Ref<Node> ptransform);
    /// Tips it over in two halting moves, while it grows ever thinner.
    void Shrink(float duration);

private:
    Ref<Node> PlayerTransform;
};

}  // namespace world
