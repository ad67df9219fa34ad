#include "shell/ui/widgets/ui_utils.h"

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/audio_player.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(UIUtils);

void UIUtils::Describe(TypeInfo<UIUtils>& type) {
    type.Field("ParameterName", &UIUtils::ParameterName);
    type.Operation("SetBool", &UIUtils::SetBool);
    type.Operation("GameStart", &UIUtils::GameStart);
    type.Operation("LoadChooseLevel", &UIUtils::LoadChooseLevel);
    type.Operation("PlayAudio", static_cast<void (UIUtils::*)()>(&UIUtils::PlayAudio));
    type.Operation("PlayAudio",
                   static_cast<void (UIUtils::*)(std::string_view)>(&UIUtils::PlayAudio));
    type.Operation("ExitGame", &UIUtils::ExitGame);
    type.Operation("Pause", &UIUtils::Pause);
    type.Operation("SelectUIObject", &UIUtils::SelectUIObject);
}

void UIUtils::SetBool(bool flag) {
    GetNode().GetComponent<Animator>()->SetBool(ParameterName, flag);
}

void UIUtils::GameStart() {
    GameManager::Instance->GameStart();
}

void UIUtils::LoadChooseLevel() {
    GameManager::Instance->LoadChooseLevel(false);
}

void UIUtils::PlayAudio() {
    AudioPlayer::Instance->PlayStep(false);
}

void UIUtils::PlayAudio(std::string_view audio) {
    AudioManager::Instance->PlaySound(audio, 0.2f);
}

void UIUtils::ExitGame() {
    App().Quit();
}

void UIUtils::Pause() {
    if (GameManager::Instance) {
        GameManager::Instance->BackButtonPressed();
    }
}

void UIUtils::SelectUIObject(Ref<Selectable> selectable) {
    The<EventSystem>().SelectControl(selectable);
}

}  // namespace shell
