#pragma once

#include "engine/ui/text.h"
#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// Presents the support organisation, and links to its pages.
class DBSAPanel final : public MenuPanel, public ClickHandler {
public:
    static void Describe(TypeInfo<DBSAPanel>& type);

    void OnInit() override;
    void OnPointerClick(const PointerEvent&) override { Back(); }

    Ref<Text> text_Context;
    Ref<Button> button_Donate;
    Ref<Button> button_Toolbox;
    Ref<Button> button_Exit;
};

}  // namespace shell
