/*
 * Decides how play resumes after the player dies. Scene operations record a reborn place and
 * colour, each with a flag that it was set, and OnStart subscribes Reload to the player's death.
 * Reload hands the records to the game manager or, without one, revives the player or loads the
 * scene itself. Apart from that, OnFrame can keep setting the current zone colour again.
 */
#include "shell/flow/level_manager.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "world/colour/color_manager.h"
#include "world/player/player.h"

namespace shell {

using world::ColorManager;

REGISTER_COMPONENT(LevelManager);

void LevelManager::Describe(TypeInfo<LevelManager>& type) {
    type.Field("SetRebornOnAwake", &LevelManager::SetRebornOnAwake);
    type.Field("AutoFreshColor", &LevelManager::AutoFreshColor);
    type.Query("rebornPosition", &LevelManager::rebornPosition);
    type.Operation("SetRebornPosition", &LevelManager::SetRebornPosition);
    type.Operation("SetRebornColorRed", &LevelManager::SetRebornColorRed);
    type.Operation("SetRebornColorBlack", &LevelManager::SetRebornColorBlack);
}

void LevelManager::SetRebornPosition(Ref<Node> place) {
    rebornPosition = place->Position();
    // Reload needs this flag because the position alone cannot tell whether a point was set:
    // OnStart fills it in either way.
    fakeReloadFlag = true;
}

void LevelManager::SetRebornColor(world::ColorType color) {
    rebornColor = color;
    rebornColorFlag = true;
}

void LevelManager::OnStart() {
    player = world::Player::Find();
    rebornPosition = player->GetNode().Position();
    player->HandlePlayerDie.Add(this, &LevelManager::Reload);
    if (SetRebornOnAwake) {
        SetRebornPosition(player->GetNode());
    }
}

void LevelManager::OnFrame() {
    const Ref<ColorManager> zones = ColorManager::Instance;
    if (!AutoFreshColor || !zones) {
        return;
    }
    refreshTime += The<Time>().Delta();
    // With frames of 0.2 s the sum runs 0.2, 0.4, 0.6, so the colour is set on every third frame.
    // The extra 0.1 s is dropped, not carried over.
    if (refreshTime > 0.5f) {
        zones->SetColor(zones->colorType, ColorManager::ShadeDuration);
        refreshTime = 0;
    }
}

void LevelManager::Reload() {
    const Ref<ColorManager> zones = ColorManager::Instance;
    // A chosen colour wins, then the zones' present one. With neither, rebornColor still holds its
    // initial red.
    const world::ColorType color = rebornColorFlag || !zones ? rebornColor : zones->colorType;
    if (GameManager::Instance) {
        GameManager::Instance->ReloadLevel(fakeReloadFlag, rebornPosition, color);
    } else if (fakeReloadFlag) {
        player->GetNode().SetPosition(rebornPosition);
        if (zones) {
            zones->SetColor(color, ColorManager::ShadeDuration);
        }
        player->Revive();
    } else {
        The<Scenes>().Load(The<Scenes>().ActiveName());
    }
}

}  // namespace shell
