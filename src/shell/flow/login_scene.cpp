/*
 * Runs the title screen from the manager's login flag and the local canEnter and running. OnStart
 * chooses between consent, invitation, trouble message and login request. Clicks and the two
 * buttons meet in Tap, which logs in again, starts the story or enters the main menu, depending on
 * those flags. TellStory sets canEnter after its pause, and so opens the last step.
 */
#include "shell/flow/login_scene.h"

#include "engine/animation/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/panel_manager.h"

namespace shell {

REGISTER_COMPONENT(LoginScene);

void LoginScene::Describe(TypeInfo<LoginScene>& type) {
    type.Field("text_Start", &LoginScene::text_Start);
    type.Field("text_Start2", &LoginScene::text_Start2);
    type.Field("text_Trouble", &LoginScene::text_Trouble);
    type.Field("storyPanel", &LoginScene::storyPanel);
    type.Field("consentPanel", &LoginScene::consentPanel);
    type.Query("canEnter", &LoginScene::canEnter);
    type.Query("running", &LoginScene::running);
    type.Query("inFront", &LoginScene::wasInFront);
    type.Operation("ReadyEnter", &LoginScene::ReadyEnter);
    type.Operation("ShowTrouble", &LoginScene::ShowTrouble);
}

void LoginScene::OnStart() {
    text_Start->SetActive(false);
    SetTroubleShown(false);
    const GameManager& game = *GameManager::Instance;
    // With no panel template there is nothing to ask with, so the login goes ahead even if the
    // terms were not confirmed.
    const bool asksConsent = !consentPanel.empty() && !game.ConfirmedPrivacy();
    if (asksConsent) {
        // Nothing is sent for the player before the terms are accepted: the consent's Agree asks
        // for the login.
        PanelManager::Instance->LoadPanel(consentPanel, 1, {}, true);
    }
    if (game.LoginSuccssfully) {
        ReadyEnter();
    } else if (game.ZRSDKInitFailed) {
        // It failed during the splash screens; trying at once would only fail again.
        ShowTrouble();
    } else if (!asksConsent) {
        GameManager::Instance->CallZRSDKLogin();
    }
}

void LoginScene::ReadyEnter() {
    SetTroubleShown(false);
    text_Start->SetActive(true);
}

void LoginScene::ShowTrouble() {
    SetTroubleShown(true);
}

void LoginScene::SetTroubleShown(bool shown) {
    // The trouble text is optional in a scene; text_Start is used unchecked and must be set.
    if (text_Trouble) {
        text_Trouble->SetActive(shown);
    }
}

void LoginScene::OnFrame() {
    // The press that closes a window over the title is not meant for the title.
    const Input& input = The<Input>();
    if (wasInFront && (input.WentDown("Submit") || input.WentDown("Jump"))) {
        Tap();
    }
    // Stored after the test above, so that a press is judged by the frame before. If a window
    // closes in frame 10, the flag is still false when that frame's press is tested, and frame 11
    // is the first that can count.
    wasInFront = IsInFront(GetNode());
}

void LoginScene::Tap() {
    const Ref<GameManager> game = GameManager::Instance;
    // Taps during a load are dropped, so a second one cannot ask for the main menu again.
    if (!game || game->IsLoading()) {
        return;
    }
    if (!game->LoginSuccssfully) {
        SetTroubleShown(false);
        game->CallZRSDKLogin();
    } else if (canEnter) {
        game->LoadMainMenu(true, false);
    } else if (!running) {
        // Nothing sets running back to false, so the story is told once per scene. Taps in its
        // first three seconds do nothing.
        Start(TellStory());
    }
}

Routine LoginScene::TellStory() {
    running = true;
    storyPanel->BlocksPointer = true;
    TweenAlpha(storyPanel, 1, 1);
    co_await Seconds(3);
    // The invitation takes a second to turn white, but canEnter is set without waiting for it, so
    // a tap during the fade already counts.
    TweenColor(text_Start2, Color::White(), 1);
    canEnter = true;
}

}  // namespace shell
