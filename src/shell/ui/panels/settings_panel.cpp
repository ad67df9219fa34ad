/*
 * Shows the stored volumes, language and screen mode, and passes changes of language and screen
 * mode on to the GameManager. The language has two controls, a dropdown and a stepping button;
 * ShowLanguage sets both and also listens to OnSetLanguage, so they stay in step.
 */
#include "shell/ui/panels/settings_panel.h"

#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/widgets/step_sound.h"

namespace shell {
namespace {

// The list has one entry for both kinds of Chinese, so it is one shorter than the languages.
constexpr int ChineseEntry = static_cast<int>(LanguageEnum::zh_cn);

// Numbers after zh_cn move down by one. If ChineseEntry were 3, number 2 would stay 2, numbers 3
// and 4 would share entry 3, and 5 would become 4.
int EntryOf(LanguageEnum language) {
    const int number = static_cast<int>(language);
    return number > ChineseEntry ? number - 1 : number;
}

// Entries after the Chinese one move back up: with ChineseEntry at 3, entry 4 gives number 5,
// while entry 2 stays 2.
LanguageEnum LanguageAt(int entry) {
    return LanguageEnum(entry >= ChineseEntry ? entry + 1 : entry);
}

}  // namespace

REGISTER_COMPONENT(SettingsPanel);

void SettingsPanel::Describe(TypeInfo<SettingsPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("scrollbar_BGMVolume", &SettingsPanel::scrollbar_BGMVolume);
    type.Field("scrollbar_SoundVolume", &SettingsPanel::scrollbar_SoundVolume);
    type.Field("toggle_FullScreen", &SettingsPanel::toggle_FullScreen);
    type.Field("dropdown_Language", &SettingsPanel::dropdown_Language);
    type.Field("button_Language", &SettingsPanel::button_Language);
    type.Field("button_Back", &SettingsPanel::button_Back);
}

void SettingsPanel::ConnectSettings() {
    const Ref<GameManager> game = GameManager::Instance;
    toggle_FullScreen->SetOn(game->FullScreen());
    ShowLanguage(game->Language());
    scrollbar_BGMVolume->SetValue(game->BGMVolume());
    scrollbar_SoundVolume->SetValue(game->SoundVolume());

    toggle_FullScreen->Changed.Add(this, [game](bool full) { game->SetFullScreen(full); });
    dropdown_Language->Changed.Add(this,
                                   [game](int entry) { game->SetLanguage(LanguageAt(entry)); });
    OnClick(button_Language, [this] { StepLanguage(); });
    OnClick(button_Back, [this] { Back(); });
    game->OnSetLanguage.Add(this, &SettingsPanel::ShowLanguage);
}

void SettingsPanel::ShowLanguage(LanguageEnum language) {
    // Set quietly because this also runs once Changed has its handler, and a change reported here
    // would lead back into SetLanguage.
    dropdown_Language->SetValueQuietly(EntryOf(language));
    button_Language->SetValue(language);
}

void SettingsPanel::StepLanguage() {
    button_Language->MoveNext();
    PlayMenuStep();
    // Read after MoveNext, so that the language stepped to is the one stored.
    GameManager::Instance->SetLanguage(button_Language->Value());
}

}  // namespace shell
