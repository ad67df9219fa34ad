/*
 * Drives the main menu: it wires the four buttons, keeps one of them selected, and puts a pending
 * login before the others' actions. A click that had to ask for the login ends there, so the
 * player presses again once logged in. A successful start destroys this panel after StartDelay,
 * while the option and about panels open one layer above it.
 */
#include "shell/ui/panels/main_menu_panel.h"

#include "engine/scene/type_info.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/screen_space.h"
#include "shell/flow/game_manager.h"
#include "shell/ui/panel_manager.h"

namespace shell {
namespace {

/// As long as the transition takes to cover the menu.
constexpr float StartDelay = 1;

/// Returns whether it had to ask.
bool AskForLoginIfPending() {
    const Ref<GameManager> game = GameManager::Instance;
    // All three must hold: a GameManager exists, the login is enabled, and it has not yet
    // succeeded. Otherwise nothing is asked and the caller goes on.
    const bool isPending = game && game->EnableZRSDKLogin && !game->LoginSuccssfully;
    if (isPending) {
        game->CallZRSDKLogin();
    }
    return isPending;
}

}  // namespace

REGISTER_COMPONENT(MainMenuPanel);

void MainMenuPanel::Describe(TypeInfo<MainMenuPanel>& type) {
    type.Base<BasePanel>();
    type.Field("MenuButton_Start", &MainMenuPanel::MenuButton_Start);
    type.Field("MenuButton_Option", &MainMenuPanel::MenuButton_Option);
    type.Field("MenuButton_Exit", &MainMenuPanel::MenuButton_Exit);
    type.Field("MenuButton_About", &MainMenuPanel::MenuButton_About);
    type.Operation("OnSelectChapter", &MainMenuPanel::OnSelectChapter);
    type.Operation("OnMainMenuClicked", &MainMenuPanel::OnMainMenuClicked);
}

void MainMenuPanel::OnSelectChapter() {
    AskForLoginIfPending();
}

void MainMenuPanel::OnMainMenuClicked() {
    // Tested before IsSelected, so that a button both active and selected is let go rather than
    // sent OnSelect again.
    if (MenuButton_Start->active) {
        MenuButton_Start->OnDeselect();
    } else if (MenuButton_Start->IsSelected()) {
        MenuButton_Start->OnSelect();
    } else {
        MenuButton_Start->Select();
    }
}

void MainMenuPanel::OnInit() {
    CancelSelectable = MenuButton_Exit;
    _panelImg = GetNode().GetComponent<Image>();
    // A node with an Image must carry an EventTrigger as well; without an Image, background
    // presses are not connected.
    if (_panelImg) {
        GetNode().GetComponent<EventTrigger>()->Pressed.Add(this, [this] { OnSelectChapter(); });
    }
    MenuButton_Start->OnComfirmClick.Add(this, [this] { StartGame(); });
    OpenOnConfirm(MenuButton_Option, "MenuOptionPanelMobile");
    OpenOnConfirm(MenuButton_About, "AboutPanel");
    MenuButton_Exit->OnComfirmClick.Add(this, [] { GameManager::Instance->ExitGame(); });
    SetNavigation(this, MenuButton_Option, MenuButton_Start, MenuButton_About, MenuButton_Exit);
}

void MainMenuPanel::Back() {
    // The first back only moves the selection to Exit. A second one, with Exit already selected,
    // is handed to that button.
    if (MenuButton_Exit->IsSelected()) {
        MenuButton_Exit->OnBackPresse();
    } else {
        MenuButton_Exit->Select();
    }
}

void MainMenuPanel::OnFrame() {
    BasePanel::OnFrame();
    // The quit question and the login windows hand the selection back to nobody, which would
    // leave keys and gamepads dead.
    const Ref<Node> selected = The<EventSystem>().Selected();
    // A selected node that is hidden counts as lost too. The menu must also be in front, or it
    // would take the selection from a panel opened above it.
    if (Active() && !(selected && selected->IsActiveInScene()) && IsInFront(GetNode())) {
        Select();
    }
}

void MainMenuPanel::StartGame() {
    // The tests stop at the first that fails, so GameStart is not called while a login is pending,
    // and the menu stays when GameStart returns false.
    if (GameManager::Instance && !AskForLoginIfPending() && GameManager::Instance->GameStart()) {
        DestroyPanel(StartDelay);
    }
}

void MainMenuPanel::OpenOnConfirm(Ref<MenuButton> button, std::string panelName) {
    button->OnComfirmClick.Add(this, [this, button, panelName] {
        if (!AskForLoginIfPending()) {
            panelManager->LoadPanel(panelName, layer + 1, button);
        }
    });
}

}  // namespace shell
