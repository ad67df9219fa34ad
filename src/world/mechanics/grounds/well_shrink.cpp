/*
 * Narrows a well as the player climbs it, and fades the pill sound by the same share. OnStart
 * takes the full width from where the right wall stands; OnFrame scales it by the height climbed
 * and has SetWidth place both walls.
 */
#include "world/mechanics/grounds/well_shrink.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/type_info.h"
#include "world/mechanics/map_tool.h"
#include "world/mechanics/pills/pill_sound_manager.h"
#include "world/needs/sounds.h"

namespace world {
namespace {

Vec2 HalfSize(const Node& wall) {
    return wall.GetComponent<SpriteRenderer>()->Size() / 2.0f;
}

}  // namespace

REGISTER_COMPONENT(WellShrink);

void WellShrink::Describe(TypeInfo<WellShrink>& type) {
    type.Field("WellLeft", &WellShrink::WellLeft);
    type.Field("WellRight", &WellShrink::WellRight);
    type.Field("WellBottom", &WellShrink::WellBottom);
    type.Field("PlayerTransform", &WellShrink::PlayerTransform);
    type.Field("WellHeight", &WellShrink::WellHeight);
    type.Field("MinAudioVolumn", &WellShrink::MinAudioVolumn);
    type.Field("MaxAudioVolumn", &WellShrink::MaxAudioVolumn);
    type.Field("StartOffset", &WellShrink::StartOffset);
    type.Field("IsMapWithPlayer", &WellShrink::IsMapWithPlayer);
    type.Operation("SetWidth", &WellShrink::SetWidth);
}

void WellShrink::OnStart() {
    // The well is centred on x = 0, so one inner edge gives the whole width: a right wall 2 wide
    // at x = 6 has its edge at 5, and the well is 10 wide.
    MaxWellWidth = 2 * (WellRight->Position().x - HalfSize(*WellRight).x);
    curWellWidth = MaxWellWidth;
}

void WellShrink::OnFrame() {
    if (!IsMapWithPlayer) {
        return;
    }
    const float base = WellBottom->Position().y + HalfSize(*WellBottom).y;
    // With WellHeight 20 and StartOffset 4, a player 12 above the bottom has climbed (12 - 4) /
    // (20 - 4) = 0.5, which halves the width.
    const float climbed = MapTool::Map(PlayerTransform->Position().y - base, 0, WellHeight, 0, 1,
                                       StartOffset, 0, false);
    curWellWidth = MaxWellWidth * (1 - climbed);
    SetWidth();

    const Ref<PillSoundManager> pills = PillSoundManager::Instance();
    // Without a manager or a sound object the walls still move, and just the volume is left alone.
    if (pills && pills->SoundObj) {
        The<Sounds>().SetVolume(pills->SoundObj, Lerp(MaxAudioVolumn, MinAudioVolumn, climbed));
    }
}

void WellShrink::SetWidth() {
    WellLeft->SetX(-curWellWidth / 2 - HalfSize(*WellLeft).x);
    WellRight->SetX(curWellWidth / 2 + HalfSize(*WellRight).x);
}

}  // namespace world
