#pragma once

#include "world/prelude.h"

namespace world {

class Player;

/// Walks or runs the figure to a node.
class PlayerAutoMove final : public Component {
public:
    static void Describe(TypeInfo<PlayerAutoMove>& type);

    void AutoMove(Ref<Node> target);
    void AccelerateAutoMove(Ref<Node> target);
    /// To the target in the half of the view that the figure is not in.
    void AutoMoveToOtherSide();

    Ref<Player> player;
    float Duration = 0;
    float MaxMoveSpeed = 3;
    float AccelerateDuration = 0.3f;
    /// A walk takes as long as the figure's speed makes it, and not Duration.
    bool isAutoDuration = false;
    Ref<Node> LeftTarget;
    Ref<Node> RightTarget;
};

}  // namespace world
