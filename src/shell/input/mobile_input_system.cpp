/*
 * Keeps one persistent set of on-screen controllers, picks the current one from the stored
 * setting, and forwards queries to it. At the start each controller is initialised, the setting is
 * repaired and applied, and the current controller is chosen; the queries read currentController
 * without a check, so they need that choice to have been made. Resets and tutorial calls go to all
 * controllers, current or not. Each frame then looks at the kind of input that came in and shows
 * or hides the whole set through its alpha.
 */
#include "shell/input/mobile_input_system.h"

#include "base/log.h"
#include "engine/android/java.h"
#include "engine/input/input.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rectangle.h"
#include "shell/flow/game_manager.h"
#include "shell/input/control_placement.h"
#include "shell/input/joystick/virtual_joystick.h"
#include "shell/input/touch_panel/touch_panel.h"

namespace shell {
namespace {

// Falls back to the defaults while there is no game manager, so the controls can be laid out
// without one.
InputSetting StoredSetting() {
    return GameManager::Instance ? GameManager::Instance->GetInputSetting()
                                 : InputSetting::Default();
}

/// As in a save from before the controls could be moved.
bool IsUnset(const ControlPlacement& placement) {
    // Compares with a small tolerance, not with exact zero, so rounding in the inset cannot make
    // an unset position look like a chosen one.
    return glm::length(placement.inset) < 1e-6f;
}

// Works on its own copy, which lets the caller compare the result with what was stored. Jump and
// move are tested apart, so a position that the player has set survives when only the other is
// missing.
InputSetting Repaired(InputSetting setting) {
    if (IsUnset(ControlPlacement::OfJump(setting))) {
        base::LogInfo("版本更新，已重设跳跃按钮的位置");
        VirtualJoystick::ResetJumpPosition(setting);
    }
    if (IsUnset(ControlPlacement::OfMove(setting))) {
        base::LogInfo("版本更新，已重设移动按钮的位置");
        VirtualJoystick::ResetMovePosition(setting);
    }
    return setting;
}

bool IsBeforePlay(GameManager::SceneType scene) {
    return scene == GameManager::SceneType::StartScene || scene == GameManager::SceneType::MainMenu;
}

}  // namespace

REGISTER_COMPONENT(MobileInputSystem);

void MobileInputSystem::Describe(TypeInfo<MobileInputSystem>& type) {
    using Self = MobileInputSystem;
    type.Field("canvas", &Self::canvas);
    type.Field("Controllers", &Self::Controllers);
    type.Field("rectTransform", &Self::rectTransform);
    type.Query("IsJump", &Self::IsJump);
    type.Query("IsOperate", &Self::IsOperate);
    type.Query("MoveHorizontal", &Self::MoveHorizontal);
    type.Query("IsTouchInUse", &Self::IsTouchInUse);
    type.Operation("Init", &Self::Init);
    type.Operation("InputSettingReset", &Self::InputSettingReset);
    type.Operation("ChangeController", &Self::ChangeController);
    type.Operation("SetControllersEnable", &Self::SetControllersEnable);
    type.Operation("RaycasterEnable", &Self::RaycasterEnable);
    type.Operation("InputValueReset", &Self::InputValueReset);
    type.Operation("SetActive", &Self::SetActive);
    type.Operation("ShowHelpJump", &Self::ShowHelpJump);
    type.Operation("HideHighLight", &Self::HideHighLight);
    type.Operation("ShowHelpMove", &Self::ShowHelpMove);
    type.Operation("StartHelp", &Self::StartHelp);
    type.Operation("EndHelp", &Self::EndHelp);
}

bool MobileInputSystem::IsUnderPointer(const PointerEvent& pointer, Ref<Node> node) {
    const std::vector<Ref<Node>> hits = The<EventSystem>().HitTest(pointer.position);
    // The whole list of hits is searched, not just its first entry, so a node covered by another
    // still counts.
    return std::find(hits.begin(), hits.end(), node) != hits.end();
}

void MobileInputSystem::PassEvent(Ref<Node> source, const PointerEvent& pointer,
                                  PointerEventFunction event) {
    for (const Ref<Node>& hit : The<EventSystem>().HitTest(pointer.position)) {
        // Without this test a source that passes on its own event would receive it again, and pass
        // it on again without end.
        if (hit != source) {
            Deliver(hit, event, pointer);
        }
    }
}

void MobileInputSystem::OnStart() {
    // A later copy, as when its scene is loaded again, removes itself and returns before it can
    // touch Instance or the setting.
    if (Instance) {
        GetNode().Destroy();
        return;
    }
    Instance = this;
    GetNode().MakePersistent();
    // Init comes first because it gives the controllers their links, such as the panels' way back
    // to the touch panel. InputSettingReset then sets currentController.
    Init();
    InputSettingReset();
    // A phone is played by touch from the first, and its tutorial points at these controls.
    isTouchInUse = IsAndroid();
    ShowTouchInUse();
    // Switched off only after the set-up, so the controllers are ready when play later activates
    // the node.
    if (GameManager::Instance && IsBeforePlay(GameManager::Instance->currentScene)) {
        GetNode().SetActive(false);
    }
}

void MobileInputSystem::OnFrame() {
    const Input& input = The<Input>();
    const auto& pointers = input.Pointer().Events();
    const bool touched = std::ranges::any_of(
        pointers, [](const PointerInput& event) { return event.kind == PointerInput::Kind::Down; });
    // A frame without new input leaves the state as it was. When a press and a key fall in the
    // same frame, the press wins and the controls show.
    if (touched || input.AnyControlWentDown()) {
        isTouchInUse = touched;
        ShowTouchInUse();
    }
}

void MobileInputSystem::ShowTouchInUse() {
    // The group is added on first use if the node came without one, and found again on later
    // calls.
    const Ref<CanvasGroup> group = GetNode().GetComponent<CanvasGroup>();
    (group ? *group : GetNode().AddComponent<CanvasGroup>()).SetAlpha(isTouchInUse ? 1.f : 0.f);
}

void MobileInputSystem::Init() {
    for (const Ref<InputSystemController>& controller : Controllers) {
        controller->Init(this);
    }
}

void MobileInputSystem::InputSettingReset() {
    const InputSetting stored = StoredSetting();
    const InputSetting setting = Repaired(stored);
    // Saves only when a repair changed something; the ordinary start writes nothing.
    if (setting != stored) {
        // A save that fails must not leave the player without controls.
        Guarded(this, [&] { GameManager::Instance->SetInputSetting(setting); });
    }
    ChangeController();
    // The idle controllers are laid out too, so a later ChangeController finds them already in
    // place.
    for (const Ref<InputSystemController>& controller : Controllers) {
        controller->InputSettingReset(setting);
    }
}

void MobileInputSystem::ChangeController() {
    if (StoredSetting().Joystick) {
        ChangeCurrentControllerTo<VirtualJoystick>();
    } else {
        ChangeCurrentControllerTo<TouchPanel>();
    }
}

// Runs at the end of each change of controller, even one that found no match, so exactly the
// current controller is left enabled.
void MobileInputSystem::SetControllersEnable() {
    for (const Ref<InputSystemController>& controller : Controllers) {
        const bool isCurrent = controller == currentController;
        controller->SetControllerEnabled(isCurrent);
        if (!isCurrent) {
            // It will not hear of a finger that lifts, and would come back still held.
            controller->InputValueReset();
        }
    }
}

void MobileInputSystem::RaycasterEnable(bool enable) {
    canvas->TakesPointer = enable;
}

void MobileInputSystem::SetActive(bool active) {
    canvas->GetNode().SetActive(active);
    // Clears input first, since a finger may have lifted while the canvas was off, then applies a
    // setting that may have changed meanwhile.
    if (active) {
        InputValueReset();
        InputSettingReset();
    }
}

// The call through the member pointer is still virtual, so each controller runs its own override.
void MobileInputSystem::TellAll(void (InputSystemController::*operation)()) {
    for (const Ref<InputSystemController>& controller : Controllers) {
        std::invoke(operation, *controller);
    }
}

}  // namespace shell
