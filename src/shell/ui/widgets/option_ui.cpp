#include "shell/ui/widgets/option_ui.h"

#include "engine/scene/type_info.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(OptionUI);

void OptionUI::Describe(TypeInfo<OptionUI>& type) {
    type.Field("toggle_FullScreen", &OptionUI::toggle_FullScreen);
    type.Field("dropdown_Language", &OptionUI::dropdown_Language);
    type.Field("scrollbar_BGMVolume", &OptionUI::scrollbar_BGMVolume);
    type.Field("scrollbar_SoundVolume", &OptionUI::scrollbar_SoundVolume);
    type.Field("toggle_ChangeJump", &OptionUI::toggle_ChangeJump);
    type.Field("toggle_Joystick", &OptionUI::toggle_Joystick);
    type.Field("toggle_LockJoystick", &OptionUI::toggle_LockJoystick);
}

void OptionUI::OnStart() {
    const GameManager& game = *GameManager::Instance;
    toggle_FullScreen->SetOn(game.FullScreen());

    const InputSetting input = game.GetInputSetting();
    toggle_ChangeJump->SetOn(input.ChangeJump);
    toggle_Joystick->SetOn(input.Joystick);
    toggle_LockJoystick->SetOn(input.LockJoystick);

    if (game.Language() == LanguageEnum::zh_cn) {
        dropdown_Language->SetValue(1);
    } else if (game.Language() == LanguageEnum::en_us) {
        dropdown_Language->SetValue(0);
    }
    scrollbar_BGMVolume->SetValue(game.BGMVolume());
    scrollbar_SoundVolume->SetValue(game.SoundVolume());
}

}  // namespace shell
