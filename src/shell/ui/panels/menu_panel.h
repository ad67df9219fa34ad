#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"
#include "shell/ui/base_panel.h"

namespace shell {

/// Base of the panels that fade in and out, and that the back action closes.
class MenuPanel : public BasePanel {
public:
    static void Describe(TypeInfo<MenuPanel>& type);

    void OnInit() override { AnimateActive(true); }
    void OnExit() override { AnimateActive(false); }
    void Back() override { Close(); }

protected:
    /// Real seconds.
    static constexpr float ClosingDelay = 0.5f;

    static void Show(Ref<Component> control, bool shown) { control->GetNode().SetActive(shown); }
    static bool IsShown(Ref<Component> control) { return control->GetNode().IsActive(); }

    void Close() { DestroyPanel(ClosingDelay); }
    void OnClick(Ref<Button> button, std::function<void()> action);
    /// Opens a panel over this one; the selection returns to `opener`.
    Ref<BasePanel> OpenOver(std::string_view panelName, Ref<Selectable> opener);
    void OpenOnClick(Ref<Button> button, std::string panelName);
};

}  // namespace shell
