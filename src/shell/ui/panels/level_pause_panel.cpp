#include "shell/ui/panels/level_pause_panel.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "world/player/player.h"

namespace shell {

REGISTER_COMPONENT(LevelPausePanel);

void LevelPausePanel::Describe(TypeInfo<LevelPausePanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_BackToTitle", &LevelPausePanel::button_BackToTitle);
    type.Field("button_BackToChooseLevel", &LevelPausePanel::button_BackToChooseLevel);
    type.Field("button_SystemSetting", &LevelPausePanel::button_SystemSetting);
    type.Field("button_InputSetting", &LevelPausePanel::button_InputSetting);
    type.Field("button_ContinueGame", &LevelPausePanel::button_ContinueGame);
}

void LevelPausePanel::OnInit() {
    MenuPanel::OnInit();
    if (GameManager::Instance->PassedChapter() == 0) {
        Show(button_BackToChooseLevel, false);
    }
    OnClick(button_BackToTitle, [this] { BackToTitle(); });
    OnClick(button_BackToChooseLevel, [this] { BackToChooseLevel(); });
    OpenOnClick(button_SystemSetting, "LevelSystemSettingPanelMobile");
    OpenOnClick(button_InputSetting, "InputSettingPanel");
    OnClick(button_ContinueGame, [this] { Back(); });
    ArrangeNavigation();
}

void LevelPausePanel::Back() {
    Close();
    GameManager::Instance->UnPause();
    // A gamepad confirms with its jump button, which must not swap the world as play resumes.
    if (const Ref<world::Player> player = world::Player::Find()) {
        player->IgnoreHeldJump();
    }
}

void LevelPausePanel::BackToTitle() {
    GiveUp();
    GameManager::Instance->LoadMainMenu(false, false);
}

void LevelPausePanel::BackToChooseLevel() {
    // The ending can be paused too, and has no figure.
    if (const Ref<world::Player> player = world::Player::Find()) {
        player->GetNode().GetComponent<RigidBody>()->Simulated = false;
    }
    GiveUp();
    GameManager::Instance->LoadChooseLevel(false);
}

void LevelPausePanel::GiveUp() {
    GameManager& game = *GameManager::Instance;
    if (game.CurrentChapter()) {
        game.ReportMissionFail(game.CurrentChapter()->SceneName());
    }
    Close();
    game.QuitFlag = true;
}

/// The buttons that are shown form a row that wraps around, with "continue" below its right end.
void LevelPausePanel::ArrangeNavigation() {
    const Ref<Button> title = button_BackToTitle;
    const Ref<Button> chapters = button_BackToChooseLevel;
    const Ref<Button> settings = button_SystemSetting;
    const Ref<Button> input = button_InputSetting;
    const Ref<Button> resume = button_ContinueGame;
    const bool hasChapters = IsShown(chapters);
    const Ref<Button> last = IsShown(input) ? input : settings;
    const Ref<Button> afterLastSetting = hasChapters ? resume : title;

    SetNavigation(title, title, resume, last, hasChapters ? chapters : settings);
    SetNavigation(chapters, chapters, resume, title, settings);
    SetNavigation(settings, settings, resume, hasChapters ? chapters : title,
                  IsShown(input) ? input : afterLastSetting);
    SetNavigation(input, input, resume, settings, title);
    SetNavigation(resume, last, {}, last, {});
}

}  // namespace shell
