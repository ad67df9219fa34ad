#pragma once

#include "engine/ui/selectable.h"
#include "shell/prelude.h"

namespace shell {

/// A button of the main menu. A click only confirms it once it is armed: by an earlier click, or by
/// having been selected for a moment. Keys and gamepads confirm at once.
class MenuButton final : public Selectable, public ClickHandler {
public:
    static void Describe(TypeInfo<MenuButton>& type);

    void ButtonComfirm();
    void OnBackPresse();

    void OnLoad() override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override { ButtonComfirm(); }
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent&) override {}

    /// Armed: the next click confirms.
    bool active = false;
    /// Whether the back action confirms the button while it is armed.
    bool CancelComfirm = false;
    SceneEvent OnComfirmClick;

private:
    void ShowSelected(bool selected);

    /// Still selected since the wait for arming began.
    bool activeFlag = false;
};

}  // namespace shell
