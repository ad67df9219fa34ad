#include "shell/ui/panels/tip_control_panel.h"

#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(TipControlPanel);

void TipControlPanel::Describe(TypeInfo<TipControlPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_OK", &TipControlPanel::button_OK);
}

void TipControlPanel::OnInit() {
    MenuPanel::OnInit();
    OnClick(button_OK, [this] {
        // First, so that a save that fails does not leave the tip over the game for good.
        Close();
        GameManager::Instance->SetControlTip(true);
    });
}

}  // namespace shell
