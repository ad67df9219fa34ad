#pragma once

#include "shell/input/input_system_controller.h"

namespace shell {

class TouchJumpPanel;
class TouchMovePanel;

/// The controller that shows nothing: drag in one half to walk, tap the other to jump. Only the
/// tutorial lights the halves up.
class TouchPanel final : public InputSystemController {
public:
    static void Describe(TypeInfo<TouchPanel>& type);

    void SetControllerEnabled(bool enabled) override;
    float MoveHorizontal() const override { return InputOffset.x; }
    void InputSettingReset(const InputSetting& setting) override;
    void Init(Ref<MobileInputSystem> system) override;

    void ShowHelpJump() override;
    void HideHighLight() override { hide = true; }
    void ShowHelpMove() override;
    void StartHelp() override;
    void EndHelp() override;

    void OnFrame() override;

    Ref<TouchMovePanel> movePanel;
    Ref<TouchJumpPanel> jumpPanel;

private:
    bool hide = false;
};

}  // namespace shell
