/*
 * Gives panels their shared way to connect buttons and to open one another, a layer up and with
 * the opener remembered.
 */
#include "shell/ui/panels/menu_panel.h"

#include "engine/scene/type_info.h"
#include "shell/ui/panel_manager.h"

namespace shell {

REGISTER_COMPONENT(MenuPanel);

void MenuPanel::Describe(TypeInfo<MenuPanel>& type) {
    type.Base<BasePanel>();
}

void MenuPanel::OnClick(Ref<Button> button, std::function<void()> action) {
    button->OnClick.Add(this, std::move(action));
}

Ref<BasePanel> MenuPanel::OpenOver(std::string_view panelName, Ref<Selectable> opener) {
    return panelManager->LoadPanel(panelName, layer + 1, opener);
}

void MenuPanel::OpenOnClick(Ref<Button> button, std::string panelName) {
    // The name is copied into the handler because the click comes after this call has returned;
    // OpenOver's view then points into that copy.
    OnClick(button, [this, button, panelName] { OpenOver(panelName, button); });
}

}  // namespace shell
