/*
 * Leads the player through the storage permission to StartScene. OnStart goes straight on if
 * access is already granted; otherwise it wires the buttons and shows a first panel. The buttons
 * switch panels, open the settings, or start Request, which asks the system and goes on. OnFrame
 * covers the remaining way, a grant made in the settings. Panels are found by child name, so the
 * scene's names must match.
 */
#include "shell/flow/permission_scene.h"

#include "engine/android/permissions.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/ui/button.h"

namespace shell {
namespace {

constexpr const char* Storage = "android.permission.WRITE_EXTERNAL_STORAGE";

void GoOn() {
    The<Scenes>().Load("StartScene");
}

}  // namespace

REGISTER_COMPONENT(PermissionScene);

void PermissionScene::Describe(TypeInfo<PermissionScene>& type) {
    type.Field("button_Deny", &PermissionScene::button_Deny);
    type.Field("button_Confirm", &PermissionScene::button_Confirm);
    type.Field("button_AskAgain", &PermissionScene::button_AskAgain);
    type.Field("button_QuitGame", &PermissionScene::button_QuitGame);
    type.Field("button_Settings", &PermissionScene::button_Settings);
    type.Field("button_QuitGame2", &PermissionScene::button_QuitGame2);
}

void PermissionScene::OnStart() {
    const PermissionState state = CheckPermission(Storage);
    if (state == PermissionState::Granted) {
        GoOn();
        return;
    }
    BindButtons();
    // A state that is neither granted nor ShouldAsk skips both asking panels and starts at the one
    // for the settings.
    ShowPanel(state == PermissionState::ShouldAsk ? 1 : 3);
}

void PermissionScene::BindButtons() {
    button_Deny->OnClick.Add(this, [this] { ShowPanel(2); });
    button_Confirm->OnClick.Add(this, [this] { Start(Request()); });
    button_AskAgain->OnClick.Add(this, [this] {
        ShowPanel(0);
        RequestPermission(Storage);
        Start(Request());
    });
    button_Settings->OnClick.Add(this, OpenApplicationSettings);
    // Despite their names, the two quit buttons load the next scene, just as a finished request
    // does.
    button_QuitGame->OnClick.Add(this, GoOn);
    button_QuitGame2->OnClick.Add(this, GoOn);
}

void PermissionScene::OnFrame() {
    const Ref<Node> settingsPanel = GetNode().FindChild("Panel3");
    // Testing the panel first limits the permission check to the time it is open. Panel3 must
    // exist even if it is never shown, since it is looked up and used in each frame.
    if (settingsPanel->IsActive() && CheckPermission(Storage) == PermissionState::Granted) {
        GoOn();
    }
}

void PermissionScene::ShowPanel(int number) {
    // Hides all children, not just panels. For number 0 the name is "Panel0", and with no such
    // child everything stays hidden.
    for (const Ref<Node>& child : GetNode().Children()) {
        child->SetActive(false);
    }
    if (const Ref<Node> panel = GetNode().FindChild("Panel" + std::to_string(number))) {
        panel->SetActive(true);
        panel->GetComponent<Animator>()->SetBool("Active", true);
        // So that keys and gamepads can answer too.
        panel->GetComponentInChildren<Button>()->Select();
    }
}

Routine PermissionScene::Request() {
    ShowPanel(0);
    // The system's dialog stops the frames, so let one without the panel be drawn first.
    co_await Seconds(0.1f);
    // The answer is not looked at: the scene goes on either way.
    RequestPermission(Storage);
    GoOn();
}

}  // namespace shell
