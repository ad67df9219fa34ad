/*
 * Joins a move half and a jump half into one controller. Init hands both panels a reference to
 * this object, through which they write their input, so it must run before the first press. The
 * help calls only set flags; OnFrame turns these into the animators' "Show" state.
 */
#include "shell/input/touch_panel/touch_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "shell/input/mobile_input_system.h"
#include "shell/input/touch_panel/touch_jump_panel.h"
#include "shell/input/touch_panel/touch_move_panel.h"

namespace shell {

REGISTER_COMPONENT(TouchPanel);

void TouchPanel::Describe(TypeInfo<TouchPanel>& type) {
    type.Base<InputSystemController>();
    type.Field("movePanel", &TouchPanel::movePanel);
    type.Field("jumpPanel", &TouchPanel::jumpPanel);
}

void TouchPanel::Init(Ref<MobileInputSystem> system) {
    InputSystemController::Init(system);
    // The panels use this reference without checking it.
    movePanel->inputPanel = this;
    jumpPanel->inputPanel = this;
}

void TouchPanel::SetControllerEnabled(bool enabled) {
    movePanel->GetNode().GetComponent<Image>()->Hittable = enabled;
    jumpPanel->GetNode().GetComponent<Image>()->Hittable = enabled;
    GetNode().SetActive(enabled);
}

void TouchPanel::InputSettingReset(const InputSetting& setting) {
    ShareScreen(Rectangle::Of(movePanel->GetNode()), Rectangle::Of(jumpPanel->GetNode()),
                setting.ChangeJump);
}

void TouchPanel::StartHelp() {
    // Undoes the hide that an earlier EndHelp left behind; otherwise a second round of help would
    // stay dark.
    hide = false;
    SetHelping(true);
}

void TouchPanel::ShowHelpJump() {
    hide = false;
    isJumpShown = true;
}

void TouchPanel::ShowHelpMove() {
    hide = false;
    isMoveShown = true;
}

void TouchPanel::EndHelp() {
    SetHelping(false);
    HideHighLight();
}

void TouchPanel::OnFrame() {
    const bool showsHint = isHelping && !hide;
    // When both hints have been asked for, the move hint wins and the jump half stays unlit.
    jumpPanel->animator->SetBool("Show", showsHint && isJumpShown && !isMoveShown);
    movePanel->animator->SetBool("Show", showsHint && isMoveShown);
}

}  // namespace shell
