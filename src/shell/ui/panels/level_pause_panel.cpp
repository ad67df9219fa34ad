/*
 * Runs the pause menu: two buttons leave the level, two open settings above it, and one resumes
 * play. The leaving buttons go through AskOnClick, which opens a LeaveLevelPanel and hands it the
 * action to run on a yes. Both actions pass through GiveUp before the GameManager loads the next
 * place, while resuming goes through Back, which also ends the pause.
 */
#include "shell/ui/panels/level_pause_panel.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/panels/leave_level_panel.h"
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
    // Until a chapter has been passed, the way to the level choice is not offered.
    if (GameManager::Instance->PassedChapter() == 0) {
        Show(button_BackToChooseLevel, false);
    }
    AskOnClick(button_BackToTitle, [this] { BackToTitle(); });
    AskOnClick(button_BackToChooseLevel, [this] { BackToChooseLevel(); });
    OpenOnClick(button_SystemSetting, "LevelSystemSettingPanelMobile");
    OpenOnClick(button_InputSetting, "InputSettingPanel");
    OnClick(button_ContinueGame, [this] { Back(); });
}

void LevelPausePanel::Back() {
    Close();
    GameManager::Instance->UnPause();
    // A gamepad confirms with its jump button, which must not swap the world as play resumes.
    if (const Ref<world::Player> player = world::Player::Find()) {
        player->IgnoreHeldJump();
    }
}

/// Leaving gives up the chapter, so the player is asked first.
void LevelPausePanel::AskOnClick(Ref<Button> button, std::function<void()> leave) {
    // The button is captured as the opener that gets the selection back after the question. The
    // action is copied into each question, not moved, so the button works again after a no.
    OnClick(button, [this, button, leave = std::move(leave)] {
        if (const Ref<LeaveLevelPanel> question =
                OpenOver("LeaveLevelPanel", button).As<LeaveLevelPanel>()) {
            question->Leave = leave;
        }
    });
}

void LevelPausePanel::BackToTitle() {
    GiveUp();
    GameManager::Instance->LoadMainMenu(false, false);
}

void LevelPausePanel::BackToChooseLevel() {
    // The ending can be paused too, and has no figure.
    if (const Ref<world::Player> player = world::Player::Find()) {
        // Takes the figure out of the physics simulation while the level is being left.
        player->GetNode().GetComponent<RigidBody>()->Simulated = false;
    }
    GiveUp();
    GameManager::Instance->LoadChooseLevel(false);
}

void LevelPausePanel::GiveUp() {
    GameManager& game = *GameManager::Instance;
    // The report needs the chapter's scene name, so it is skipped where no chapter is current.
    if (game.CurrentChapter()) {
        game.ReportMissionFail(game.CurrentChapter()->SceneName());
    }
    // Close and not Back, since Back would also end the pause.
    Close();
    game.QuitFlag = true;
}

}  // namespace shell
