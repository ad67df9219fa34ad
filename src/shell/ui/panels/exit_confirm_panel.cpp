/*
 * Asks for a yes or no before the application quits; a yes logs out of the SDK and clears its
 * ready flag first.
 */
#include "shell/ui/panels/exit_confirm_panel.h"

#include "engine/core/application.h"
#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(ExitConfirmPanel);

void ExitConfirmPanel::Describe(TypeInfo<ExitConfirmPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_Disagree", &ExitConfirmPanel::button_Disagree);
    type.Field("button_Agree", &ExitConfirmPanel::button_Agree);
}

void ExitConfirmPanel::OnInit() {
    MenuPanel::OnInit();
    // Close and not Back, because this panel overrides Back to do nothing.
    OnClick(button_Disagree, [this] { Close(); });
    OnClick(button_Agree, [] {
        GameManager::Instance->CallZRSDKLogout();
        GameManager::Instance->ZRSDKInitSuccess = false;
        App().Quit();
    });
}

}  // namespace shell
