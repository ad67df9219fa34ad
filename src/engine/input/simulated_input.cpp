/*
 * Turns simulated actions into the SDL events that real hands would cause, so that they take the
 * same road through Input as a player's. Keys, pointers, scrolling and text each fill in a zeroed
 * SDL_Event and end in Inject, while the gamepad is a virtual joystick whose state is set
 * directly. Pointer positions are sent in the units that Pointers converts back.
 */
#include "engine/input/simulated_input.h"

#include <SDL.h>

#include "engine/core/platform_events.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine {
namespace {

void Inject(const SDL_Event& event) {
    The<Input>();  // made at its first use, and must be listening by the time the event arrives
    The<PlatformEvents>().Inject(event);
}

// The window id stays 0, so Pointers takes x and y for pixels and adds half a pixel to each. On a
// screen 600 high, (10.5, 100.5) is sent as (10, 499) and comes back as (10.5, 100.5).
SDL_Event MouseEvent(PointerInput input) {
    const int x = std::floor(input.position.x);
    const int y = std::floor(The<Screen>().Size().y - input.position.y);
    SDL_Event event{};
    if (input.kind == PointerInput::Kind::Move) {
        event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
    } else {
        const bool isDown = input.kind == PointerInput::Kind::Down;
        event.button = {.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                        .button = SDL_BUTTON_LEFT,
                        .x = x,
                        .y = y};
    }
    return event;
}

SDL_Event FingerEvent(PointerInput input) {
    // Indexed by the kind's value, so the order must match that of the enumerators.
    constexpr uint32_t typeOfKind[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    const Vec2 fraction = input.position / Vec2(The<Screen>().Size());
    SDL_Event event{};
    event.tfinger = {.type = typeOfKind[static_cast<int>(input.kind)],
                     .fingerId = input.pointer,
                     .x = fraction.x,
                     .y = 1 - fraction.y};
    return event;
}

}  // namespace

void SimulateKey(Key key, bool down, bool shift, bool control) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    event.key.keysym.mod = (shift ? KMOD_LSHIFT : 0) | (control ? KMOD_LCTRL : 0);
    Inject(event);
}

void SimulatePointer(PointerInput input) {
    Inject(input.pointer == PointerInput::Mouse ? MouseEvent(input) : FingerEvent(input));
}

void SimulateScroll(int notches) {
    SDL_Event event{};
    event.wheel = {.type = SDL_MOUSEWHEEL, .y = notches};
    Inject(event);
}

void SimulateText(std::string_view text) {
    // One event holds only so many bytes, and must not end inside a character.
    for (std::string rest(text); !rest.empty();) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        const size_t taken = SDL_utf8strlcpy(event.text.text, rest.c_str(), sizeof event.text.text);
        // With room for 31 bytes and the closing zero, 40 plain letters go out as 31 and 9. A NUL
        // at the front copies nothing, and dropping one byte then keeps the loop moving.
        rest.erase(0, std::max<size_t>(taken, 1));
        Inject(event);
    }
}

void SimulateComposition(std::string_view text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    // A text too long for the one event is cut between characters, and the rest is dropped.
    SDL_utf8strlcpy(event.edit.text, std::string(text).c_str(), sizeof event.edit.text);
    Inject(event);
}

SimulatedGamepad::SimulatedGamepad() {
    // There is no focused window to send its events to.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    The<Input>().UseGamepads();
    deviceIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    // A failed attach gives -1, which cannot be opened either, so the null check covers both
    // calls.
    joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        throw std::runtime_error(std::string("cannot simulate a gamepad: ") + SDL_GetError());
    }
}

SimulatedGamepad::~SimulatedGamepad() {
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(deviceIndex);
}

void SimulatedGamepad::Set(Control control, float amount) {
    if (control.device == Control::Device::PadButton) {
        SDL_JoystickSetVirtualButton(joystick, control.code, amount > 0);
    } else {
        // Whatever is not a button or a plus half counts as a minus half: 0.5 there sends about
        // -16383. Calls for the same axis replace each other.
        const float sign = control.device == Control::Device::PadAxisPlus ? 1 : -1;
        SDL_JoystickSetVirtualAxis(joystick, control.code, sign * amount * SDL_JOYSTICK_AXIS_MAX);
    }
}

}  // namespace engine
