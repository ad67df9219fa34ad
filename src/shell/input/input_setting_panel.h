#pragma once

#include "shell/files/input_setting.h"
#include "shell/ui/panels/menu_panel.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace shell {

/// Lets the player choose the on-screen controller, lock the joystick, swap the sides and drag the
/// buttons elsewhere. A choice is saved at once, and a dragged position when the panel closes.
class InputSettingPanel final : public MenuPanel, public DragHandler {
public:
    static void Describe(TypeInfo<InputSettingPanel>& type);

    /// Shows the joystick's two buttons, or else the touch panel's two tips.
    void SetButton(bool joystick);
    void SetButtonPosition();
    /// Offers the reset only while it would change something in view.
    void ResetButtonCheck();

    void OnInit() override;
    void OnExit() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    Ref<Rectangle> MoveButton;
    Ref<Rectangle> JumpButton;
    Ref<Image> image_MoveButtonFrame;
    /// Below the arrow's node, so that they trade places when that is mirrored.
    Ref<Rectangle> LeftTextPosition;
    Ref<Rectangle> RightTextPosition;
    Ref<Text> text_Move;
    Ref<Text> text_Jump;
    Ref<Button> button_ChangeJump;
    Ref<Image> image_ChangeJump;
    Ref<Toggle> toggle_Joystick;
    Ref<Toggle> toggle_LockJoystick;
    Ref<Button> button_Back;
    Ref<Button> button_Reset;
    Ref<Image> RightPanel;
    Ref<Image> LeftPanel;
    Ref<Node> MoveTip;
    Ref<Node> JumpTip;

private:
    void BindControls();
    void SaveAndShow();
    void ShowSetting();
    void PlaceLabels();
    void PaintHalves();
    /// The pixel nearest to `pixel` in one half of the screen.
    static Vec2 WithinHalf(Vec2 pixel, bool isRightHalf);

    InputSetting inputSetting;
    bool isPointerDownJumpButton = false;
    bool isPointerDownMoveButton = false;
    Ref<Rectangle> dragTarget;
    Vec2 dragOffset{0};  // screen pixels
};

}  // namespace shell
