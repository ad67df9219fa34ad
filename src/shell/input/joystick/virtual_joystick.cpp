/*
 * Lays out the knob, its base and the jump button from the setting and colours them by use. Each
 * frame either flashes the tutorial's hint or counts towards hiding an idle joystick. Init must
 * run before the panels are touched, since it gives them their way back to this object. In the
 * tutorial, isJumpShown and isMoveShown decide which controls may be seen, in the order StartHelp,
 * ShowHelpJump, ShowHelpMove, EndHelp.
 */
#include "shell/input/joystick/virtual_joystick.h"

#include "engine/animation/tweens.h"
#include "engine/scene/type_info.h"
#include "engine/ui/image.h"
#include "shell/input/control_placement.h"
#include "shell/input/joystick/image_group.h"
#include "shell/input/joystick/virtual_joystick_jump_panel.h"
#include "shell/input/joystick/virtual_joystick_move_panel.h"
#include "shell/input/mobile_input_system.h"

namespace shell {
namespace {

constexpr Color Hidden = Color::White().WithAlpha(0);
constexpr Color Faint = Color::White().WithAlpha(0.2f);
constexpr Color AtRest = Color::White().WithAlpha(0.4f);
constexpr Color Bright = Color::White().WithAlpha(0.8f);

constexpr float SecondsBetweenFlashes = 2;
constexpr float FlashFadeSeconds = 0.7f;
constexpr float HideFadeSeconds = 0.3f;

void Paint(Ref<Image> image, Color color) {
    // A fade that is under way would hide a control that has just been touched.
    KillTweens(image);
    image->SetColor(color);
}

}  // namespace

REGISTER_COMPONENT(VirtualJoystick);

void VirtualJoystick::Describe(TypeInfo<VirtualJoystick>& type) {
    using Self = VirtualJoystick;
    type.Base<InputSystemController>();
    type.Field("movePanel", &Self::movePanel);
    type.Field("jumpPanel", &Self::jumpPanel);
    type.Field("imageGroup", &Self::imageGroup);
    type.Field("MoveFront", &Self::MoveFront);
    type.Field("MoveBack", &Self::MoveBack);
    type.Field("Jump", &Self::Jump);
    type.Query("LockJoystick", &Self::LockJoystick);
    type.Query("ChangeJump", &Self::ChangeJump);
    type.Operation("ResetJumpColor", &Self::ResetJumpColor);
    type.Operation("ResetMoveColor", &Self::ResetMoveColor);
    type.Operation("ResetColor", &Self::ResetColor);
    type.Operation("HighLightMove", &Self::HighLightMove);
    type.Operation("ResetHideTime", &Self::ResetHideTime);
}

// Changes only the setting it is handed. InputSettingPanel relies on this to draw a usual position
// without storing it.
void VirtualJoystick::ResetMovePosition(InputSetting& setting) {
    setting.MoveButtonPositionX = JOYSTICKPOSITIONX;
    setting.MoveButtonPositionY = JOYSTICKPOSITIONY;
}

void VirtualJoystick::ResetJumpPosition(InputSetting& setting) {
    setting.JumpButtonPositionX = JUMPBUTTONX;
    setting.JumpButtonPositionY = JUMPBUTTONY;
}

void VirtualJoystick::Init(Ref<MobileInputSystem> system) {
    InputSystemController::Init(system);
    movePanel->Joystick = this;
    jumpPanel->Joystick = this;
}

void VirtualJoystick::InputSettingReset(const InputSetting& setting) {
    ShareScreen(*movePanel->rectTransform, *jumpPanel->rectTransform, setting.ChangeJump);
    // Knob and base get the same placement, so the two must be changed together.
    ControlPlacement::OfMove(setting).ApplyTo(*movePanel->Front);
    ControlPlacement::OfMove(setting).ApplyTo(*movePanel->Back);
    ControlPlacement::OfJump(setting).ApplyTo(*jumpPanel->button);
    LockJoystick = setting.LockJoystick;
    ChangeJump = setting.ChangeJump;
}

void VirtualJoystick::StartHelp() {
    SetHelping(true);
    highLightTime = 0;
    imageGroup->SetAlpha(0);
}

void VirtualJoystick::ShowHelpJump() {
    // Fades in from the zero alpha that StartHelp has set, where Paint would make the button
    // appear at once.
    TweenColor(Jump, AtRest, 0.5f);
    isJumpShown = true;
}

void VirtualJoystick::ShowHelpMove() {
    TweenColor(MoveFront, AtRest, 0.4f);
    inputSystem->InputSettingReset();
    isMoveShown = true;
}

void VirtualJoystick::EndHelp() {
    // Has to come before ResetColor: with the tutorial still on and the walk hint not yet shown,
    // ResetMoveColor would leave the knob as it is.
    SetHelping(false);
    ResetColor();
}

void VirtualJoystick::ResetJumpColor() {
    Paint(Jump, AtRest);
}

void VirtualJoystick::ResetMoveColor() {
    // Keeps the knob out of sight during the jump stage, when isJumpShown is true but isMoveShown
    // is still false.
    if (!isHelping || (isJumpShown && isMoveShown)) {
        Paint(MoveBack, Hidden);
        Paint(MoveFront, AtRest);
    }
}

void VirtualJoystick::ResetColor() {
    ResetJumpColor();
    ResetMoveColor();
}

void VirtualJoystick::HighLightJump() {
    Paint(Jump, Bright);
}

void VirtualJoystick::HighLightMove() {
    if (!isHelping || isMoveShown) {
        Paint(MoveFront, Bright);
        Paint(MoveBack, Faint);
    }
}

void VirtualJoystick::OnFrame() {
    if (isHelping) {
        FlashHint();
    } else {
        HideWhenIdle();
    }
}

void VirtualJoystick::FlashHint() {
    // The clock runs before any hint is shown. HelpController waits 4 seconds before the jump
    // stage, so the clock is past 2 by then and the first flash is due at once.
    highLightTime += The<Time>().Delta();
    if (!isJumpShown || highLightTime <= SecondsBetweenFlashes) {
        return;
    }
    highLightTime = 0;
    // Once the walk stage begins, the flashing passes from the jump button to the knob.
    const Ref<Image> hint = isMoveShown ? MoveFront : Jump;
    // Brightening and dimming take 0.7 seconds each, 1.4 together, which must stay below
    // SecondsBetweenFlashes or one flash would run into the next.
    Sequence(hint)
        .Append(TweenColor(hint, Bright, FlashFadeSeconds))
        .Append(TweenColor(hint, Faint, FlashFadeSeconds).SetEase(Ease::InQuad));
}

void VirtualJoystick::HideWhenIdle() {
    // Use only pauses this count and does not clear it: 3 idle seconds, a jump and 2 more idle
    // seconds reach the limit, unless ResetHideTime is called in between.
    if (lastHideTime >= HIDETIME) {
        imageGroup->SetAlphaFade(0, HideFadeSeconds);
        // Starts the count afresh, or the fade would be started again on every frame.
        ResetHideTime();
    } else if (MoveHorizontal() == 0 && !IsJump) {
        lastHideTime += The<Time>().Delta();
    }
}

}  // namespace shell
