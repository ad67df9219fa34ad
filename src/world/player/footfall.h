#pragma once

#include "world/prelude.h"

namespace world {

class Player;
class Stand;

/// What is seen and heard when the figure lands or takes off: dust, a splash, a brick that dips.
class Footfall {
public:
    static void PlayThud(bool isHeavy);

    /// Looks at what is underfoot now.
    explicit Footfall(Stand& stand);

    void Land();
    void TakeOff();

private:
    /// The brick that `collider` belongs to, if it gives way under the figure.
    Ref<Node> YieldingBrick(const Collider& collider) const;
    bool IsWet() const;
    void RaiseDust() const;
    void Splash(float height, bool isLanding) const;

    Stand& stand;
    Player& player;
    Vec2 feet;
    bool onWater = false;
    bool onSolid = false;
    bool onDividingPart = false;
    Ref<Node> brick;
};

}  // namespace world
