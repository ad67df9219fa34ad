/*
 * Holds the player's control permissions at fixed values while a timeline clip runs. The track
 * binds its clips to a Player, each clip creates a behavior with its flags, and the behavior
 * writes all seven to the player in every frame. No earlier values are saved, so the last ones
 * written stand until other code sets them.
 */
#include "world/performance/player_behavior.h"

#include "world/player/player.h"

namespace world {
namespace {

/// Lets a timeline take and give the figure's controls.
class PlayerTrack final : public TrackOf<PlayerClip, Player> {};

}  // namespace

REGISTER_TRACK(PlayerTrack);

void PlayerClip::Describe(TypeInfo<PlayerClip>& type) {
    type.Field("CanHorizontalControl", &PlayerClip::CanHorizontalControl);
    type.Field("CanGoLeft", &PlayerClip::CanGoLeft);
    type.Field("CanGoRight", &PlayerClip::CanGoRight);
    type.Field("CanChangeColor", &PlayerClip::CanChangeColor);
    type.Field("CanJump", &PlayerClip::CanJump);
    type.Field("CanControl", &PlayerClip::CanControl);
    type.Field("CanOperate", &PlayerClip::CanOperate);
}

std::unique_ptr<ClipBehavior> PlayerClip::CreateBehavior(Ref<Player> player) const {
    // The behavior gets its own copy of the flags, so a later change to the clip does not reach
    // it.
    return std::make_unique<PlayerBehavior>(player, *this);
}

// Because the flags are written each frame and not just once, a change that other code makes
// during the clip lasts only until the next frame.
void PlayerBehavior::OnFrame(float /*time*/) {
    player->SetCanHorizontalControl(flags.CanHorizontalControl);
    player->SetCanGoLeft(flags.CanGoLeft);
    player->SetCanGoRight(flags.CanGoRight);
    player->SetCanChangeColor(flags.CanChangeColor);
    player->SetCanJump(flags.CanJump);
    player->SetCanControl(flags.CanControl);
    player->SetCanOperate(flags.CanOperate);
}

}  // namespace world
