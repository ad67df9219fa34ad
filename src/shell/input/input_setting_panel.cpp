/*
 * Edits its own copy of the input setting and shows it on the panel. OnInit takes the copy from
 * GameManager and binds the controls, whose handlers change the copy and pass through SaveAndShow.
 * A drag runs from OnPointerDown through OnDrag to OnPointerUp and writes the new place into the
 * copy alone, which OnExit then hands back.
 */
#include "shell/input/input_setting_panel.h"

#include "engine/core/screen.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/flow/game_manager.h"
#include "shell/input/control_placement.h"
#include "shell/input/joystick/virtual_joystick.h"

namespace shell {
namespace {

constexpr Color JumpHalfColor = Color::FromBytes(136, 49, 30);
constexpr Color MoveHalfColor = Color::FromBytes(34, 34, 34);
constexpr Color Clear = Color::White().WithAlpha(0);

/// A free joystick has no place of its own, so a reset leaves the stored one.
InputSetting WithUsualPositions(InputSetting setting) {
    VirtualJoystick::ResetJumpPosition(setting);
    if (setting.LockJoystick) {
        VirtualJoystick::ResetMovePosition(setting);
    }
    return setting;
}

}  // namespace

REGISTER_COMPONENT(InputSettingPanel);

void InputSettingPanel::Describe(TypeInfo<InputSettingPanel>& type) {
    using Self = InputSettingPanel;
    type.Base<MenuPanel>();
    type.Field("MoveButton", &Self::MoveButton);
    type.Field("JumpButton", &Self::JumpButton);
    type.Field("image_MoveButtonFrame", &Self::image_MoveButtonFrame);
    type.Field("LeftTextPosition", &Self::LeftTextPosition);
    type.Field("RightTextPosition", &Self::RightTextPosition);
    type.Field("text_Move", &Self::text_Move);
    type.Field("text_Jump", &Self::text_Jump);
    type.Field("button_ChangeJump", &Self::button_ChangeJump);
    type.Field("image_ChangeJump", &Self::image_ChangeJump);
    type.Field("toggle_Joystick", &Self::toggle_Joystick);
    type.Field("toggle_LockJoystick", &Self::toggle_LockJoystick);
    type.Field("button_Back", &Self::button_Back);
    type.Field("button_Reset", &Self::button_Reset);
    type.Field("RightPanel", &Self::RightPanel);
    type.Field("LeftPanel", &Self::LeftPanel);
    type.Field("MoveTip", &Self::MoveTip);
    type.Field("JumpTip", &Self::JumpTip);
    type.Operation("SetButton", &Self::SetButton);
    type.Operation("SetButtonPosition", &Self::SetButtonPosition);
    type.Operation("ResetButtonCheck", &Self::ResetButtonCheck);
}

void InputSettingPanel::OnInit() {
    if (GameManager::Instance) {
        inputSetting = GameManager::Instance->GetInputSetting();
        // The toggles get their values before BindControls adds the handlers, so filling them in
        // cannot cause a save.
        toggle_Joystick->SetOn(inputSetting.Joystick);
        toggle_LockJoystick->SetOn(inputSetting.LockJoystick);
        BindControls();
    }
    // Without a GameManager the panel still shows a default-constructed setting, but none of the
    // handlers in BindControls are attached.
    ShowSetting();
    MenuPanel::OnInit();
}

void InputSettingPanel::OnExit() {
    MenuPanel::OnExit();
    if (GameManager::Instance) {
        // A save that fails must not keep the panel from closing.
        Guarded(this, [this] { GameManager::Instance->SetInputSetting(inputSetting); });
    }
}

void InputSettingPanel::BindControls() {
    toggle_Joystick->Changed.Add(this, [this](bool on) {
        inputSetting.Joystick = on;
        SaveAndShow();
    });
    toggle_LockJoystick->Changed.Add(this, [this](bool on) {
        inputSetting.LockJoystick = on;
        SaveAndShow();
    });
    OnClick(button_ChangeJump, [this] {
        // Only the flag flips. The insets stay as they are, since ControlPlacement measures them
        // from the opposite corner after a swap.
        inputSetting.ChangeJump = !inputSetting.ChangeJump;
        SaveAndShow();
    });
    OnClick(button_Reset, [this] {
        inputSetting = WithUsualPositions(inputSetting);
        SaveAndShow();
    });
    OnClick(button_Back, [this] { Back(); });
}

void InputSettingPanel::SaveAndShow() {
    // Drawn before it is stored, so the panel matches the copy even when the save fails.
    ShowSetting();
    GameManager::Instance->SetInputSetting(inputSetting);
}

void InputSettingPanel::ShowSetting() {
    // Locking concerns the joystick alone, so its toggle is hidden in touch panel mode, though the
    // value is kept.
    Show(toggle_LockJoystick, inputSetting.Joystick);
    image_MoveButtonFrame->SetEnabled(inputSetting.LockJoystick);
    SetButton(inputSetting.Joystick);
    SetButtonPosition();
    ResetButtonCheck();
}

void InputSettingPanel::SetButton(bool joystick) {
    Show(MoveButton, joystick);
    Show(JumpButton, joystick);
    MoveTip->SetActive(!joystick);
    JumpTip->SetActive(!joystick);
}

void InputSettingPanel::SetButtonPosition() {
    // Works on a second copy, so that a free joystick is drawn at its usual place while the stored
    // position survives until it is locked again.
    InputSetting shown = inputSetting;
    if (!shown.LockJoystick) {
        VirtualJoystick::ResetMovePosition(shown);
    }
    ControlPlacement::OfMove(shown).ApplyTo(*MoveButton);
    ControlPlacement::OfJump(shown).ApplyTo(*JumpButton);
    PlaceLabels();
    PaintHalves();
}

void InputSettingPanel::PlaceLabels() {
    const bool swapped = inputSetting.ChangeJump;
    // The mirroring has to come before the labels are placed, because it moves the two spots whose
    // positions are read below.
    image_ChangeJump->GetNode().SetLocalScale({swapped ? -1 : 1, 1});
    const auto place = [](Text& label, const Rectangle& spot, bool isOnLeft) {
        label.GetNode().SetPosition(spot.GetNode().Position());
        label.Alignment = isOnLeft ? TextAlignment::Right : TextAlignment::Left;
    };
    // After a swap LeftTextPosition lies on the right, so text_Move follows it there and changes
    // its alignment to match.
    place(*text_Move, *LeftTextPosition, !swapped);
    place(*text_Jump, *RightTextPosition, swapped);
}

void InputSettingPanel::PaintHalves() {
    // The halves are picked by role, so the colours and tips below follow a swap with no further
    // test. With the joystick on, both halves turn clear and the buttons mark the sides instead.
    Image& moveHalf = inputSetting.ChangeJump ? *RightPanel : *LeftPanel;
    Image& jumpHalf = inputSetting.ChangeJump ? *LeftPanel : *RightPanel;
    moveHalf.SetColor(inputSetting.Joystick ? Clear : MoveHalfColor);
    jumpHalf.SetColor(inputSetting.Joystick ? Clear : JumpHalfColor);
    MoveTip->SetPosition(moveHalf.GetNode().Position());
    JumpTip->SetPosition(jumpHalf.GetNode().Position());
}

void InputSettingPanel::ResetButtonCheck() {
    // Compares with what a reset would really produce and not with the defaults. With a free
    // joystick a stored move position that differs is left out, and only a moved jump button
    // brings up the reset.
    Show(button_Reset, inputSetting.Joystick && inputSetting != WithUsualPositions(inputSetting));
}

void InputSettingPanel::OnPointerDown(const PointerEvent& pointer) {
    MenuPanel::OnPointerDown(pointer);
    // Only a hit on the button's own node counts, as the nodes are compared by address.
    isPointerDownJumpButton = pointer.hit == &JumpButton->GetNode();
    isPointerDownMoveButton = pointer.hit == &MoveButton->GetNode();
    if (isPointerDownJumpButton || isPointerDownMoveButton) {
        dragTarget = isPointerDownJumpButton ? JumpButton : MoveButton;
        // Keeps the grip where the finger landed: a button at x = 300 pressed at 310 gives -10, so
        // a pointer at 400 puts it at 390 and it does not leap to the finger.
        dragOffset = dragTarget->GetNode().Position() - pointer.position;
    }
}

void InputSettingPanel::OnPointerUp(const PointerEvent& pointer) {
    MenuPanel::OnPointerUp(pointer);
    // dragTarget and dragOffset keep their old values, which OnDrag ignores while both flags are
    // false.
    isPointerDownJumpButton = isPointerDownMoveButton = false;
}

void InputSettingPanel::OnDrag(const PointerEvent& pointer) {
    // The jump button can be dragged in either mode, the move button only while the joystick is
    // locked.
    if (!isPointerDownJumpButton && !(isPointerDownMoveButton && inputSetting.LockJoystick)) {
        return;
    }
    // The side comes from the anchors, which a drag leaves alone, so a button cannot be carried
    // into the other half.
    const bool isOnRight = ControlPlacement::Of(*dragTarget).isOnRight;
    dragTarget->GetNode().SetPosition(WithinHalf(pointer.position + dragOffset, isOnRight));

    // Read back after the move, since the pointer works in screen pixels but the setting holds an
    // inset from the corner.
    const ControlPlacement placement = ControlPlacement::Of(*dragTarget);
    if (isPointerDownMoveButton) {
        placement.StoreAsMove(inputSetting);
    } else {
        placement.StoreAsJump(inputSetting);
    }
    ResetButtonCheck();
}

// On a 1920 by 1080 screen the left half spans x from 0 to 960 and the right half 960 to 1920,
// both with y from 0 to 1080. In the left half (1000, -20) therefore becomes (960, 0).
Vec2 InputSettingPanel::WithinHalf(Vec2 pixel, bool isRightHalf) {
    const Vec2 half = Vec2(The<Screen>().Size() / 2);
    const Vec2 centre = Vec2(The<Screen>().Size()) / 2.0f;
    const float left = isRightHalf ? centre.x : centre.x - half.x;
    return glm::clamp(pixel, Vec2(left, 0), Vec2(left + half.x, centre.y + half.y));
}

}  // namespace shell
