/*
 * Declares the joystick controller, which plugs into InputSystemController by overriding its
 * layout, steering and tutorial steps. OnFrame drives two private clocks, one for the tutorial's
 * flashes and one for hiding, and a frame advances at most one of them. The colour methods are
 * public because separate components, such as VirtualJoystickJumpButton, call them on a press or
 * release.
 */
#pragma once

#include "shell/input/input_system_controller.h"

namespace engine {
class Image;
}

namespace shell {

class ImageGroup;
class VirtualJoystickJumpPanel;
class VirtualJoystickMovePanel;

/// The controller with a knob and a jump button, which fade away while they are not used.
class VirtualJoystick final : public InputSystemController {
public:
    // Taken from the default setting at compile time, so a reset and a default setting cannot
    // drift apart.
    static constexpr float JOYSTICKPOSITIONX = InputSetting::Default().MoveButtonPositionX;
    static constexpr float JOYSTICKPOSITIONY = InputSetting::Default().MoveButtonPositionY;
    static constexpr float JUMPBUTTONX = InputSetting::Default().JumpButtonPositionX;
    static constexpr float JUMPBUTTONY = InputSetting::Default().JumpButtonPositionY;
    // Idle seconds that HideWhenIdle adds up before the images fade.
    static constexpr float HIDETIME = 5;

    static void Describe(TypeInfo<VirtualJoystick>& type);
    static void ResetMovePosition(InputSetting& setting);
    static void ResetJumpPosition(InputSetting& setting);

    void SetControllerEnabled(bool enabled) override { GetNode().SetActive(enabled); }
    // HideWhenIdle takes exactly 0 as at rest, so a knob held slightly off centre stops the idle
    // count.
    float MoveHorizontal() const override { return InputOffset.x; }
    void InputSettingReset(const InputSetting& setting) override;
    void Init(Ref<MobileInputSystem> system) override;

    void ShowHelpJump() override;
    void ShowHelpMove() override;
    void StartHelp() override;
    void EndHelp() override;

    void ResetJumpColor();
    void ResetMoveColor();
    void ResetColor();
    void HighLightJump();
    void HighLightMove();
    void ResetHideTime() { lastHideTime = 0; }

    void OnFrame() override;

    // Both panels must be set before Init, which writes to them without a check.
    Ref<VirtualJoystickMovePanel> movePanel;
    Ref<VirtualJoystickJumpPanel> jumpPanel;
    Ref<ImageGroup> imageGroup;
    /// The knob, and the base under it.
    Ref<Image> MoveFront;
    Ref<Image> MoveBack;
    Ref<Image> Jump;

    // As in the setting at the last layout.
    bool LockJoystick = false;
    bool ChangeJump = false;

private:
    void FlashHint();
    void HideWhenIdle();

    // Seconds since the last flash, counted only during the tutorial.
    float highLightTime = 0;
    float lastHideTime = 0;
};

}  // namespace shell
