#pragma once

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Shows the controls once, and stays until the player has confirmed them.
class TipControlPanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<TipControlPanel>& type);

    void OnInit() override;
    void Back() override {}

    Ref<Button> button_OK;
};

}  // namespace shell
