#pragma once

#include "shell/ui/panels/settings_panel.h"

namespace shell {

/// The settings that the pause panel leads to.
class LevelSystemSettingPanel final : public SettingsPanel {
public:
    static void Describe(TypeInfo<LevelSystemSettingPanel>& type);

    void OnInit() override;
};

}  // namespace shell
