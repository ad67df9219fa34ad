/*
 * Guards the clearing of the save: only Yes calls ClearSave, and either answer then closes the
 * panel. Without a GameManager the buttons stay unconnected.
 */
#include "shell/ui/panels/new_game_warning_panel.h"

#include "engine/scene/type_info.h"
#include "shell/flow/game_manager.h"

namespace shell {

REGISTER_COMPONENT(NewGameWarningPanel);

void NewGameWarningPanel::Describe(TypeInfo<NewGameWarningPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_Yes", &NewGameWarningPanel::button_Yes);
    type.Field("button_No", &NewGameWarningPanel::button_No);
}

void NewGameWarningPanel::OnInit() {
    MenuPanel::OnInit();
    if (!GameManager::Instance) {
        return;
    }
    OnClick(button_Yes, [this] {
        GameManager::Instance->ClearSave();
        Back();
    });
    OnClick(button_No, [this] { Back(); });
}

void NewGameWarningPanel::OnPointerClick(const PointerEvent& pointer) {
    // Only a hit on the panel's own node counts, so a click that landed on some other node inside
    // it does not close it.
    if (pointer.hit == &GetNode()) {
        Back();
    }
}

}  // namespace shell
