/*
 * Turns control names into device codes, and keeps each control's amount twice: value for frames,
 * and stepValue, which BeginStep takes from value or from a press that Set latched.
 */
#include "engine/input/controls.h"

#include <SDL.h>

#include <string>

namespace engine {

std::optional<Control> Control::Parse(std::string_view name) {
    const std::string text(name);
    Control control;
    // Tested before the plain "pad " below, which these names match too.
    if (name.starts_with("pad +") || name.starts_with("pad -")) {
        control.device = name[4] == '+' ? Device::PadAxisPlus : Device::PadAxisMinus;
        control.code = SDL_GameControllerGetAxisFromString(&text[5]);
    } else if (name.starts_with("pad ")) {
        control = {Device::PadButton, SDL_GameControllerGetButtonFromString(&text[4])};
    } else {
        const SDL_Scancode key = SDL_GetScancodeFromName(text.c_str());
        control.code = key == SDL_SCANCODE_UNKNOWN ? -1 : key;
    }
    return control.code >= 0 ? std::optional(control) : std::nullopt;
}

void ControlState::Set(float amount, bool latch) {
    if (amount > 0 && value == 0) {
        wentDown = true;
        unseenPress = latch ? amount : 0;
    }
    wentUp |= amount == 0 && value > 0;
    value = amount;
}

void ControlState::BeginStep() {
    if (unseenPress > 0 && stepValue > 0) {
        // Released and pressed again since the last step: one step must see it up in between.
        stepValue = 0;
        return;
    }
    // A press of 1 that ended before the step leaves value 0 and unseenPress 1: this step reads 1,
    // the next 0.
    stepValue = value > 0 ? value : unseenPress;
    unseenPress = 0;
}

}  // namespace engine
