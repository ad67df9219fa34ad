#pragma once

#include <map>
#include <memory>

#include "engine/core/services.h"
#include "engine/input/controls.h"
#include "engine/input/pointers.h"

namespace engine {

class Gamepads;

/// The keyboard, gamepads and pointers as they are in this frame. Axes and buttons go by the names
/// in the project's "input" section; asking for another throws.
class Input final : public Service {
public:
    Input();
    ~Input() override;

    /// From -1 to 1, unsmoothed. Within a physics step, a press that was too short to last until
    /// the step still shows in it.
    float Axis(std::string_view name) const;
    bool IsHeld(std::string_view name) const { return Axis(name) > 0; }
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;

    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    /// Whether any key, button or stick of a gamepad went down in this frame.
    bool AnyControlWentDown() const;

    const Pointers& Pointer() const { return pointers; }

    /// From now on gamepads are noticed whenever they are plugged in.
    void UseGamepads();
    std::vector<std::string> GamepadNames() const;

    /// What was typed in this frame, in order.
    const std::vector<TypingInput>& Typing() const { return typing; }
    /// Brings up the input method beside `field`, given in pixels from the screen's lower left.
    void BeginTextInput(Rect field);
    /// Puts the input method away, so that it does not swallow the keys that steer the game.
    void EndTextInput();
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    const Action& FindAction(std::string_view name) const;
    void OnPhase(Phase phase) override;

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    void Set(Control control, float amount);
    const ControlState& StateOf(Control control) const;
    float Strongest(const std::vector<Control>& controls) const;

    std::map<std::string, Action, std::less<>> actions;
    std::map<Control, ControlState> states;
    float deadZone = 0;
    Pointers pointers;
    std::unique_ptr<Gamepads> gamepads;
    std::vector<TypingInput> typing;
    std::string clipboardWithoutWindow;
};

}  // namespace engine
