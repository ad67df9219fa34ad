#pragma once

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// A few words on the game, to music of their own. Any click or key leaves it. The game's web site
/// decides whether it also leads to the support organisation.
class AboutPanel final : public MenuPanel, public ClickHandler {
public:
    static void Describe(TypeInfo<AboutPanel>& type);

    void OnInit() override;
    void Back() override;
    void OnPointerClick(const PointerEvent&) override { Back(); }
    void OnSubmit() override { Back(); }
    void OnCancel() override { Back(); }

    Ref<Button> button_DBSA;

private:
    void StartMusic();
    Routine AskRemoteSwitch();

    /// The music has been started.
    bool bgmFlag = false;
};

}  // namespace shell
