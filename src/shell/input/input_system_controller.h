#pragma once

#include "shell/files/input_setting.h"
#include "shell/prelude.h"

namespace engine {
class Rectangle;
}

namespace shell {

class MobileInputSystem;

/// Base of the on-screen controllers, each of which gives one half of the screen to walking and the
/// other to jumping.
class InputSystemController : public Component {
public:
    static void Describe(TypeInfo<InputSystemController>& type);

    virtual void SetControllerEnabled(bool) {}
    virtual bool IsOperate() const { return false; }
    /// Only its sign steers the figure.
    virtual float MoveHorizontal() const { return 0; }
    virtual void InputSettingReset(const InputSetting&) {}
    virtual void Init(Ref<MobileInputSystem> system) { inputSystem = system; }

    // The stages of the tutorial.
    virtual void ShowHelpJump() {}
    virtual void HideHighLight() {}
    virtual void ShowHelpMove() {}
    virtual void StartHelp() {}
    virtual void EndHelp() {}

    // Of the whole canvas, in its units.
    float Width() const;
    float Height() const;

    void InputValueReset();
    void InputMoveValueReset() { InputOffset = {0, 0}; }

    Vec2 InputOffset{0};
    bool IsJump = false;
    Ref<MobileInputSystem> inputSystem;

protected:
    /// Walking is on the left, unless `changeJump`.
    static void ShareScreen(Rectangle& moveHalf, Rectangle& jumpHalf, bool changeJump);
    /// Begins or ends the tutorial, with neither hint shown.
    void SetHelping(bool value);

    bool isHelping = false;
    bool isJumpShown = false;
    bool isMoveShown = false;
};

}  // namespace shell
