/*
 * Turns SDL events into control states, typing and pointer data that the game polls. The
 * constructor reads the named actions from the project's settings and subscribes Handle, which
 * sorts the events; keys and pad controls both end in Set. OnPhase clears the marks of the last
 * frame before new events arrive, and latches the amounts before each physics step. Queries by
 * name go through FindAction to StateOf or Strongest, which reads the frame's or the step's amount
 * as Time tells it.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/core/platform_events.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/gamepads.h"
#include "engine/scene/project.h"

namespace engine {
namespace {

using Device = Control::Device;

std::vector<Control> ReadControls(const Data* names) {
    std::vector<Control> controls;
    for (const Data& name : names ? names->Items() : std::span<const Data>()) {
        const std::optional<Control> control = Control::Parse(name.Text());
        if (!control) {
            name.Fail("unknown key or button \"" + name.Text() + "\"");
        }
        controls.push_back(*control);
    }
    return controls;
}

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

Input::Input() {
    const Data& settings = The<Project>().Section("input");
    deadZone = settings.At("deadZone").Number();
    for (const Data& entry : settings.At("actions").Entries()) {
        actions[entry.Key()] = {ReadControls(&entry.At("positive")),
                                ReadControls(entry.Find("negative"))};
    }
    The<PlatformEvents>().OnEvent.Add(this, &Input::Handle);
}

Input::~Input() = default;

float Input::Axis(std::string_view name) const {
    const Action& action = FindAction(name);
    return Strongest(action.positive) - Strongest(action.negative);
}

bool Input::WentDown(std::string_view name) const {
    // Each control is asked by itself, so a second key of the same action counts as a new press
    // while the first is still held. Negative controls play no part.
    return std::ranges::any_of(FindAction(name).positive,
                               [this](Control control) { return StateOf(control).WentDown(); });
}

bool Input::WentUp(std::string_view name) const {
    return std::ranges::any_of(FindAction(name).positive,
                               [this](Control control) { return StateOf(control).WentUp(); });
}

bool Input::IsHeld(Key key) const {
    // The values of Key are USB usage numbers, as SDL's scancodes are, so a cast is enough.
    return Strongest({{Device::Key, static_cast<int>(key)}}) > 0;
}

bool Input::WentDown(Key key) const {
    return StateOf({Device::Key, static_cast<int>(key)}).WentDown();
}

bool Input::AnyControlWentDown() const {
    return std::ranges::any_of(states, [](const auto& entry) { return entry.second.WentDown(); });
}

void Input::UseGamepads() {
    if (!gamepads) {
        gamepads = std::make_unique<Gamepads>();
    }
}

std::vector<std::string> Input::GamepadNames() const {
    return gamepads ? gamepads->Names() : std::vector<std::string>();
}

void Input::BeginTextInput(Rect field) {
    SDL_Window* window = HasWindow() ? SDL_GetKeyboardFocus() : nullptr;
    if (window == nullptr) {
        return;
    }
    // From pixels up from the lower left to points down from the upper left.
    const Screen& screen = The<Screen>();
    const float scale = 1 / screen.PixelsPerPoint();
    // With 2 pixels per point on a 1280x720 screen, a field from (100, 600) to (300, 640) gets its
    // corner at (100, 720 - 640) / 2 = (50, 40) and a size of (100, 20).
    const IVec2 corner = Vec2(field.min.x, screen.Size().y - field.max.y) * scale;
    const IVec2 size = field.Size() * scale;
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Input::EndTextInput() {
    if (HasWindow()) {
        SDL_StopTextInput();
    }
}

std::string Input::Clipboard() const {
    if (!HasWindow()) {
        return clipboardWithoutWindow;
    }
    // SDL allocates this string for the caller, who must release it with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Input::SetClipboard(const std::string& text) {
    clipboardWithoutWindow = text;
    if (HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    }
}

const Action& Input::FindAction(std::string_view name) const {
    const auto found = actions.find(name);
    if (found == actions.end()) {
        throw std::invalid_argument("there is no input named " + std::string(name));
    }
    return found->second;
}

void Input::OnPhase(Phase phase) {
    if (phase == Phase::BeginFrame) {
        typing.clear();
        pointers.BeginFrame();
        for (auto& [control, state] : states) {
            state.BeginFrame();
        }
    } else if (phase == Phase::BeforePhysicsStep) {
        for (auto& [control, state] : states) {
            state.BeginStep();
        }
    }
}

void Input::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        HandleKey(event);
    } else if (event.type == SDL_TEXTINPUT) {
        typing.push_back({TypingInput::Kind::Text, event.text.text});
    } else if (event.type == SDL_TEXTEDITING) {
        typing.push_back({TypingInput::Kind::Composition, event.edit.text});
    } else {
        pointers.Handle(event);
        HandleGamepad(event);
    }
}

void Input::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    // SDL repeats the key-down event while a key is held. Set finds the value already at 1 and
    // marks no new press, but typing gets an entry for every repeat.
    Set({Device::Key, key.scancode}, isDown ? 1 : 0);
    if (isDown) {
        // Steering goes by a key's place, but a shortcut such as Ctrl+A by the letter on it.
        const bool isLetter = key.sym >= SDLK_a && key.sym <= SDLK_z;
        // On a French layout the A key lies where a US keyboard has Q: the state above goes to Q's
        // scancode, but typing gets SDL_SCANCODE_A + 0, which is Key::A.
        const int code = isLetter ? SDL_SCANCODE_A + (key.sym - SDLK_a) : int{key.scancode};
        typing.push_back({TypingInput::Kind::Key, "", static_cast<Key>(code),
                          (key.mod & KMOD_SHIFT) != 0, (key.mod & KMOD_CTRL) != 0});
    }
}

void Input::HandleGamepad(const SDL_Event& event) {
    if (!gamepads) {
        return;
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        Set({Device::PadButton, event.cbutton.button}, event.cbutton.state == SDL_PRESSED ? 1 : 0);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // SDL's axis values run from -32768 to 32767, so the lowest one would come out just beyond
        // -1.
        const float tilt = std::clamp(event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.f, 1.f);
        // Both directions are set every time, so that a stick flung from one side to the other
        // releases the first. With a dead zone of 0.2, a tilt of -0.5 gives plus 0 and minus 0.5.
        Set({Device::PadAxisPlus, event.caxis.axis}, tilt > deadZone ? tilt : 0);
        Set({Device::PadAxisMinus, event.caxis.axis}, -tilt > deadZone ? -tilt : 0);
    } else if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here "which" is a device index; in the removal event below it is an instance id.
        gamepads->Open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        gamepads->Close(event.cdevice.which);
        // A pad that is pulled out in mid-walk must not leave the figure walking.
        std::erase_if(states, [](const auto& entry) { return entry.first.device != Device::Key; });
    }
}

void Input::Set(Control control, float amount) {
    // A press in a pause menu is not kept for the game that follows.
    states[control].Set(amount, The<Time>().Scale() > 0);
}

const ControlState& Input::StateOf(Control control) const {
    // A control has no entry before its first event; until then it reads as 0, neither pressed nor
    // released.
    static const ControlState untouched;
    const auto found = states.find(control);
    return found != states.end() ? found->second : untouched;
}

float Input::Strongest(const std::vector<Control>& controls) const {
    const bool inPhysicsStep = The<Time>().InPhysicsStep();
    float strongest = 0;
    for (const Control control : controls) {
        // The largest amount counts, not the sum, so two held keys of one action still give 1.
        strongest = std::max(strongest, StateOf(control).Value(inPhysicsStep));
    }
    return strongest;
}

}  // namespace engine
