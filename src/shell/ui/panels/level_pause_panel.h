#pragma once

#include <functional>

#include "shell/ui/panels/menu_panel.h"

namespace shell {

/// What the back key opens in a level or a performance.
class LevelPausePanel final : public MenuPanel {
public:
    static void Describe(TypeInfo<LevelPausePanel>& type);

    void OnInit() override;
    void Back() override;

    Ref<Button> button_BackToTitle;
    Ref<Button> button_BackToChooseLevel;
    Ref<Button> button_SystemSetting;
    Ref<Button> button_InputSetting;
    Ref<Button> button_ContinueGame;

private:
    void AskOnClick(Ref<Button> button, std::function<void()> leave);
    void BackToTitle();
    void BackToChooseLevel();
    void GiveUp();
};

}  // namespace shell
