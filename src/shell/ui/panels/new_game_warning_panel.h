#pragma once

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Asks before the save is cleared. A click beside its buttons means no.
class NewGameWarningPanel final : public MenuPanel, public ClickHandler {
public:
    static void Describe(TypeInfo<NewGameWarningPanel>& type);

    void OnInit() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    Ref<Button> button_Yes;
    Ref<Button> button_No;
};

}  // namespace shell
