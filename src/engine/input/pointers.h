#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/input_events.h"

union SDL_Event;

namespace engine {

/// The mouse and the fingers. The first finger down also counts as the mouse's button.
class Pointers {
public:
    /// Of the mouse or the first finger, in pixels from the screen's lower left.
    Vec2 Position() const { return position; }
    bool IsHeld() const { return held; }
    bool WentDown() const { return wentDown; }
    bool WentUp() const { return wentUp; }
    /// The wheel's notches in this frame; up is positive.
    float Scroll() const { return scroll; }
    /// All that the pointers did in this frame, in order.
    const std::vector<PointerInput>& Events() const { return events; }

private:
    friend class Input;

    void BeginFrame();
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event, PointerInput::Kind kind);
    void Add(PointerInput input);

    std::vector<PointerInput> events;
    std::map<int, int64_t> fingerByNumber;
    Vec2 position{-1};
    float scroll = 0;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

}  // namespace engine
