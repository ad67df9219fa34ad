#pragma once

#include <string>

#include "engine/ui/image.h"
#include "shell/ui/base_panel.h"
#include "shell/ui/widgets/menu_button.h"

namespace shell {

/// The four buttons of the main menu. While a login is wanted, all but Exit ask for it instead.
class MainMenuPanel final : public BasePanel {
public:
    static void Describe(TypeInfo<MainMenuPanel>& type);

    /// A press on the background.
    void OnSelectChapter();
    /// Selects the start button, or lets go of it once it is armed.
    void OnMainMenuClicked();

    void OnInit() override;
    void Back() override;
    void OnFrame() override;

    Ref<MenuButton> MenuButton_Start;
    Ref<MenuButton> MenuButton_Option;
    Ref<MenuButton> MenuButton_Exit;
    Ref<MenuButton> MenuButton_About;

private:
    void StartGame();
    void OpenOnConfirm(Ref<MenuButton> button, std::string panelName);

    Ref<Image> _panelImg;
};

}  // namespace shell
