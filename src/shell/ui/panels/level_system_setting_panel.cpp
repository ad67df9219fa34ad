/*
 * Completes the shared settings for use in a level by calling ConnectSettings, which the base
 * leaves to its subclasses.
 */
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
}

}  // namespace shell
