#pragma once

#include <vector>

#include "engine/ui/handlers.h"
#include "shell/input/input_system_controller.h"

namespace engine {
class Canvas;
}

namespace shell {

/// The persistent canvas of the on-screen controllers. It lays them out as the save says, and
/// answers for the one in use. They are seen only while the player plays by touch: from a touch on
/// until a key or a gamepad is used, and on a phone from the start; hidden, they still take the
/// touch that brings them back.
class MobileInputSystem final : public Component {
public:
    using PointerEventFunction = void (PressHandler::*)(const PointerEvent&);

    static inline Ref<MobileInputSystem> Instance;
    static void Describe(TypeInfo<MobileInputSystem>& type);

    /// Whether `node` is under the pointer, on top or not.
    static bool IsUnderPointer(const PointerEvent& pointer, Ref<Node> node);
    /// Hands the event to everything under the pointer but `source`.
    static void PassEvent(Ref<Node> source, const PointerEvent& pointer,
                          PointerEventFunction event);

    bool IsJump() const { return currentController->IsJump; }
    bool IsOperate() const { return currentController->IsOperate(); }
    float MoveHorizontal() const { return currentController->MoveHorizontal(); }

    void Init();
    /// Applies the stored setting, after giving a control that has no position the usual one.
    void InputSettingReset();
    void ChangeController();
    /// The current controller stays when there is none of that kind.
    template <typename T>
    void ChangeCurrentControllerTo();
    void SetControllersEnable();
    void RaycasterEnable(bool enable);
    void InputValueReset() { TellAll(&InputSystemController::InputValueReset); }
    void SetActive(bool active);

    void ShowHelpJump() { TellAll(&InputSystemController::ShowHelpJump); }
    void HideHighLight() { TellAll(&InputSystemController::HideHighLight); }
    void ShowHelpMove() { TellAll(&InputSystemController::ShowHelpMove); }
    void StartHelp() { TellAll(&InputSystemController::StartHelp); }
    void EndHelp() { TellAll(&InputSystemController::EndHelp); }

    /// Whether the last input came from a finger or the mouse, and not from keys or a gamepad.
    bool IsTouchInUse() const { return isTouchInUse; }

    void OnStart() override;
    void OnFrame() override;

    /// Also the scaler and the hit tester.
    Ref<Canvas> canvas;
    std::vector<Ref<InputSystemController>> Controllers;
    Ref<Rectangle> rectTransform;

private:
    void TellAll(void (InputSystemController::*operation)());

    void ShowTouchInUse();

    Ref<InputSystemController> currentController;
    bool isTouchInUse = false;
};

template <typename T>
void MobileInputSystem::ChangeCurrentControllerTo() {
    for (const Ref<InputSystemController>& controller : Controllers) {
        if (controller.template As<T>()) {
            currentController = controller;
            break;
        }
    }
    SetControllersEnable();
}

}  // namespace shell
