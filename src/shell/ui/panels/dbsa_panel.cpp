/*
 * Fills a panel with the text held by the SupportInfo service and opens that service's two
 * addresses in the browser.
 */
#include "shell/ui/panels/dbsa_panel.h"

#include "base/browser.h"
#include "engine/scene/type_info.h"
#include "shell/ui/panels/support_info.h"

namespace shell {

REGISTER_COMPONENT(DBSAPanel);

void DBSAPanel::Describe(TypeInfo<DBSAPanel>& type) {
    type.Base<MenuPanel>();
    type.Field("text_Context", &DBSAPanel::text_Context);
    type.Field("button_Donate", &DBSAPanel::button_Donate);
    type.Field("button_Toolbox", &DBSAPanel::button_Toolbox);
    type.Field("button_Exit", &DBSAPanel::button_Exit);
}

void DBSAPanel::OnInit() {
    MenuPanel::OnInit();
    text_Context->SetText(The<SupportInfo>().DBSA_TEXT);
    // The address is read at the click and not when the panel starts, so a value that
    // ReadRemoteSwitch has replaced in the meantime is the one opened.
    OnClick(button_Donate, [] { The<base::Browser>().Open(The<SupportInfo>().DBSA_DN); });
    OnClick(button_Toolbox, [] { The<base::Browser>().Open(The<SupportInfo>().DBSA_WTB); });
    OnClick(button_Exit, [this] { Back(); });
}

}  // namespace shell
