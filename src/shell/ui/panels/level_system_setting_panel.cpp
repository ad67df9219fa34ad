#include "shell/ui/panels/level_system_setting_panel.h"

#include "engine/scene/type_info.h"

namespace shell {

REGISTER_COMPONENT(LevelSystemSettingPanel);

void LevelSystemSettingPanel::Describe(TypeInfo<LevelSystemSettingPanel>& type) {
    type.Base<SettingsPanel>();
}

void LevelSystemSettingPanel::OnInit() {
    SettingsPanel::OnInit();
    ConnectSettings();
    ChainSliders(button_Language);
    SetNavigation(button_Language, scrollbar_SoundVolume, button_Back, toggle_FullScreen,
                  dropdown_Language);
    SetNavigation(toggle_FullScreen, scrollbar_SoundVolume, button_Back, {}, button_Language);
    SetNavigation(dropdown_Language, scrollbar_SoundVolume, button_Back, button_Language, {});
    SetNavigation(button_Back, button_Language, button_Back, {}, {});
}

}  // namespace shell
