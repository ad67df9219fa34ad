#include "shell/ui/widgets/menu_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "shell/ui/widgets/step_sound.h"

namespace shell {
namespace {

constexpr float ArmingSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(MenuButton);

void MenuButton::Describe(TypeInfo<MenuButton>& type) {
    type.Base<Selectable>();
    type.Field("CancelComfirm", &MenuButton::CancelComfirm);
    type.Field("OnComfirmClick", &MenuButton::OnComfirmClick);
    type.Query("active", &MenuButton::active);
    type.Operation("ButtonComfirm", &MenuButton::ButtonComfirm);
    type.Operation("OnBackPresse", &MenuButton::OnBackPresse);
}

void MenuButton::ButtonComfirm() {
    OnComfirmClick.Invoke();
    PlayMenuStep();
    active = false;
}

void MenuButton::OnBackPresse() {
    if (CancelComfirm && active) {
        ButtonComfirm();
    }
}

void MenuButton::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
}

void MenuButton::OnSelect() {
    ShowSelected(true);
    PlayMenuStep();
    activeFlag = true;
    After(ArmingSeconds, [this] { active = active || activeFlag; });
}

void MenuButton::OnDeselect() {
    ShowSelected(false);
    active = activeFlag = false;
}

void MenuButton::OnPointerClick(const PointerEvent&) {
    if (active) {
        ButtonComfirm();
    } else {
        active = true;
    }
}

void MenuButton::ShowSelected(bool selected) {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>()) {
        animator->SetBool("Enter", selected);
    }
}

}  // namespace shell
