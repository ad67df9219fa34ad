/*
 * Closes on either answer, and on a yes also runs the action that the opener has put into Leave.
 */
#include "shell/ui/panels/leave_level_panel.h"

#include "engine/scene/type_info.h"

namespace shell {

REGISTER_COMPONENT(LeaveLevelPanel);

void LeaveLevelPanel::Describe(TypeInfo<LeaveLevelPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("button_Disagree", &LeaveLevelPanel::button_Disagree);
    type.Field("button_Agree", &LeaveLevelPanel::button_Agree);
}

void LeaveLevelPanel::OnInit() {
    MenuPanel::OnInit();
    OnClick(button_Disagree, [this] { Close(); });
    OnClick(button_Agree, [this] {
        Close();
        // Looked up at the click, since the opener can set Leave only after the panel exists. Left
        // empty, a yes just closes.
        if (Leave) {
            Leave();
        }
    });
}

}  // namespace shell
