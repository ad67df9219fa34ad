#pragma once

#include "engine/ui/text.h"
#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Says which ages the game is meant for.
class AgePanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<AgePanel>& type);

    void OnInit() override;

    Ref<Text> txtTitle;
    Ref<Text> txtContent;
    Ref<Button> button_Exit;
    Ref<Button> button_Confirm;
};

}  // namespace shell
