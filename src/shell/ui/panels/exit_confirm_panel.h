#pragma once

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Asks before the game quits, and stays until it has an answer.
class ExitConfirmPanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<ExitConfirmPanel>& type);

    void OnInit() override;
    void Back() override {}

    Ref<Button> button_Disagree;
    Ref<Button> button_Agree;
};

}  // namespace shell
