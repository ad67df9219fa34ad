#pragma once

#include "world/colour/color_type.h"
#include "world/prelude.h"

namespace world {

class Player;

/// What follows a mid-point that only marks progress: the figure is reborn here from now on, and
/// walks on as soon as it has stepped up to the mark.
class Checkpoint final : public Component {
public:
    static void Describe(TypeInfo<Checkpoint>& type);

    void Reach();

    void OnStart() override;

    /// Where the figure's middle is put.
    Ref<Node> RebornAt;
    /// The primary zone's colour after a fall: Red or Black, whichever makes the ground here solid.
    ColorType RebornColor = ColorType::Red;
    SceneEvent OnReached;

private:
    Routine ReleasePlayer();

    Ref<Player> player;
    float usualSpeed = 0;
};

}  // namespace world
