#pragma once

#include "engine/animation/clip_track.h"
#include "world/prelude.h"

namespace world {

class Player;

/// What the user may do while a clip of a player track plays. What it does not name is forbidden.
struct PlayerClip {
    static void Describe(TypeInfo<PlayerClip>& type);
    std::unique_ptr<ClipBehavior> CreateBehavior(Ref<Player> player) const;

    bool CanHorizontalControl = false;
    bool CanGoLeft = false;
    bool CanGoRight = false;
    bool CanChangeColor = false;
    bool CanJump = false;
    bool CanControl = false;
    bool CanOperate = false;
};

/// Holds the figure to a clip's flags in every frame of the clip, and leaves them so at its end.
class PlayerBehavior final : public ClipBehavior {
public:
    PlayerBehavior(Ref<Player> player, PlayerClip flags) : player(player), flags(flags) {}

    void OnFrame(float time) override;

private:
    Ref<Player> player;
    PlayerClip flags;
};

}  // namespace world
