/*
 * Runs the options panel that opens over the main menu. OnInit hides what does not apply, connects
 * the shared settings, then the save, account and legal buttons, and finally four developer
 * buttons. Without a GameManager it stops after the base's start, since the rest depends on one.
 * Account actions close this panel before the SDK is called, while the jumps to the performance
 * and the ending take down the main menu along with it.
 */
#include "shell/ui/panels/menu_option_panel.h"

#include "base/browser.h"
#include "engine/scene/type_info.h"
#include "shell/audio/audio_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/login_panel.h"
#include "shell/sdk/zrsdk_callback_impl.h"
#include "shell/ui/pirnel_view_console.h"
#include "world/camera/black_edge_canvas.h"

namespace shell {

REGISTER_COMPONENT(MenuOptionPanel);

void MenuOptionPanel::Describe(TypeInfo<MenuOptionPanel>& type) {
    type.Base<SettingsPanel>();
    type.Field("button_ClearSave", &MenuOptionPanel::button_ClearSave);
    type.Field("button_SwitchAccount", &MenuOptionPanel::button_SwitchAccount);
    type.Field("button_DeleteAccount", &MenuOptionPanel::button_DeleteAccount);
    type.Field("button_BindAccount", &MenuOptionPanel::button_BindAccount);
    type.Field("button_InputSetting", &MenuOptionPanel::button_InputSetting);
    type.Field("button_EULA", &MenuOptionPanel::button_EULA);
    type.Field("button_PrivacyPolicy", &MenuOptionPanel::button_PrivacyPolicy);
    type.Field("button_UnlockAllLevel", &MenuOptionPanel::button_UnlockAllLevel);
    type.Field("button_EnterPerformance", &MenuOptionPanel::button_EnterPerformance);
    type.Field("button_LoadEnding", &MenuOptionPanel::button_LoadEnding);
    type.Field("button_Crash", &MenuOptionPanel::button_Crash);
}

void MenuOptionPanel::OnInit() {
    SettingsPanel::OnInit();
    if (!GameManager::Instance) {
        return;
    }
    HideWhatDoesNotApply();
    ConnectSettings();
    ConnectButtons();
    ConnectDeveloperOptions();
}

void MenuOptionPanel::HideWhatDoesNotApply() {
    const ZRSDKCallbackImpl& channel = ZRSDKCallbackImpl::Instance();
    const std::optional<ConfigFile>& config = GameManager::Instance->GetConfigFile();
    // Switching needs a config file, its flag and a channel that can do it. The test of `config`
    // comes first because an empty optional must not be dereferenced.
    Show(button_SwitchAccount, config && config->enableSwitchAccount && channel.CanSwitchAccount());
    Show(button_DeleteAccount, channel.CanDeleteAccount());
    // These two are hidden in every case. The language button must exist all the same, since
    // ConnectSettings sets its value, and the dropdown remains for choosing the language.
    Show(button_BindAccount, false);
    Show(button_Language, false);
}

void MenuOptionPanel::ConnectButtons() {
    OpenOnClick(button_ClearSave, "NewGameWarningPanel");
    OpenOnClick(button_InputSetting, "InputSettingPanel");
    OnClick(button_SwitchAccount, [this] { SwitchAccount(); });
    OnClick(button_DeleteAccount, [this] { DeleteAccount(); });
    OnClick(button_EULA, [] { The<base::Browser>().Open(LoginPanel::EULAURL()); });
    OnClick(button_PrivacyPolicy,
            [] { The<base::Browser>().Open(LoginPanel::PRIVACYPOLICYURL()); });
}

void MenuOptionPanel::ConnectDeveloperOptions() {
    // The console sets Instance as it is created, so it must exist before this panel starts for
    // the developer buttons to appear.
    const bool isDeveloperBuild = static_cast<bool>(PirnelViewConsole::Instance);
    for (const Ref<Button>& button :
         {button_UnlockAllLevel, button_EnterPerformance, button_LoadEnding, button_Crash}) {
        Show(button, isDeveloperBuild);
    }
    if (!isDeveloperBuild) {
        return;
    }
    OnClick(button_UnlockAllLevel, [] { GameManager::Instance->UnloadAllLevel(); });
    OnClick(button_EnterPerformance, [this] {
        GameManager::Instance->EnterPerformance();
        CloseWithMainMenu();
    });
    OnClick(button_LoadEnding, [this] { SkipToEnding(); });
    OnClick(button_Crash, [] { GameManager::Instance->ForceCrash(); });
}

void MenuOptionPanel::SwitchAccount() {
    // Repeats the decision made in HideWhatDoesNotApply, so that a click reaching a hidden button
    // does nothing.
    if (IsShown(button_SwitchAccount) && GameManager::Instance->EnableZRSDKLogin) {
        // Comes before the SDK call, so that the selection has already moved when the account's
        // window opens.
        CloseForAccountWindow();
        GameManager::Instance->CallZRSDKSwitchAccount();
    }
}

void MenuOptionPanel::DeleteAccount() {
    if (GameManager::Instance->EnableZRSDKLogin) {
        CloseForAccountWindow();
        GameManager::Instance->CallZRSDKDeleteAccount();
    }
}

/// The account's window gives the selection back, as it closes, to the control that held it as the
/// window opened. That is the button that opened these settings, for this panel is gone by then.
void MenuOptionPanel::CloseForAccountWindow() {
    Close();
    // With no opener, or one that cannot be used now, the selection is left as it is.
    if (LastSelectable && LastSelectable->IsInteractable()) {
        LastSelectable->Select();
    }
}

/// Sets up by hand what the final performance would have left behind.
void MenuOptionPanel::SkipToEnding() {
    GameManager& game = *GameManager::Instance;
    game.LoadEnding();
    game.currentScene = GameManager::SceneType::Perfromance;
    game.ShowUI();
    // The pause panel sets this flag when a level is given up; it must not carry over into the
    // ending.
    game.QuitFlag = false;
    AudioManager::Instance->SetPerformance(true);
    world::BlackEdgeCanvas::Instance->Appear();
    CloseWithMainMenu();
}

void MenuOptionPanel::CloseWithMainMenu() {
    // The main menu is found through its button that opened this panel, so LastSelectable must be
    // set here. The menu goes after ClosingDelay, 0.5 seconds, and this panel after 0.3, so the
    // options disappear before what lies behind them.
    LastSelectable->GetNode().GetComponentInParent<BasePanel>()->DestroyPanel(ClosingDelay);
    DestroyPanel(0.3f);
}

}  // namespace shell
