/*
 * Wires the two buttons of a panel that shows a title and a text. Both end in the inherited Back,
 * which closes the panel, so the choice between them is neither recorded nor reported.
 */
#include "shell/ui/panels/age_panel.h"

#include "engine/scene/type_info.h"

namespace shell {

REGISTER_COMPONENT(AgePanel);

void AgePanel::Describe(TypeInfo<AgePanel>& type) {
    type.Base<MenuPanel>();
    type.Field("txtTitle", &AgePanel::txtTitle);
    type.Field("txtContent", &AgePanel::txtContent);
    type.Field("button_Exit", &AgePanel::button_Exit);
    type.Field("button_Confirm", &AgePanel::button_Confirm);
}

void AgePanel::OnInit() {
    OnClick(button_Exit, [this] { Back(); });
    OnClick(button_Confirm, [this] { Back(); });
}

}  // namespace shell
