#pragma once

#include "shell/ui/panels/settings_panel.h"

namespace shell {

/// The main menu's options: the settings, the save, the account and the legal pages.
class MenuOptionPanel final : public SettingsPanel {
public:
    static void Describe(TypeInfo<MenuOptionPanel>& type);

    void OnInit() override;

    Ref<Button> button_ClearSave;
    Ref<Button> button_SwitchAccount;
    Ref<Button> button_DeleteAccount;
    Ref<Button> button_BindAccount;
    Ref<Button> button_InputSetting;
    Ref<Button> button_EULA;
    Ref<Button> button_PrivacyPolicy;

    // Shown only where there is a log console.
    Ref<Button> button_UnlockAllLevel;
    Ref<Button> button_EnterPerformance;
    Ref<Button> button_LoadEnding;
    Ref<Button> button_Crash;

private:
    void HideWhatDoesNotApply();
    void ConnectButtons();
    void ConnectDeveloperOptions();
    void SwitchAccount();
    void DeleteAccount();
    void CloseForAccountWindow();
    void SkipToEnding();
    void CloseWithMainMenu();
};

}  // namespace shell
