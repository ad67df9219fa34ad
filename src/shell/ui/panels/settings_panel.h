#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "shell/ui/panels/menu_panel.h"
#include "shell/ui/widgets/language_button.h"

namespace shell {

/// Base of the two panels that set the volumes, the language and the screen mode.
class SettingsPanel : public MenuPanel {
public:
    static void Describe(TypeInfo<SettingsPanel>& type);

    Ref<Scrollbar> scrollbar_BGMVolume;
    Ref<Scrollbar> scrollbar_SoundVolume;
    Ref<Toggle> toggle_FullScreen;
    Ref<Dropdown> dropdown_Language;
    Ref<LanguageButton> button_Language;
    Ref<Button> button_Back;

protected:
    /// Shows the stored settings, and only then lets the controls change them.
    void ConnectSettings();

private:
    void ShowLanguage(LanguageEnum language);
    void StepLanguage();
};

}  // namespace shell
