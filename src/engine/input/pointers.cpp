#include "engine/input/pointers.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/core/services.h"

namespace engine {
namespace {

using Kind = PointerInput::Kind;

Vec2 FromFraction(Vec2 fromUpperLeft) {
    return Vec2(fromUpperLeft.x, 1 - fromUpperLeft.y) * Vec2(The<Screen>().Size());
}

/// A window counts in points, which on a dense display are larger than pixels. Events made up
/// without a window count in pixels. The window's own size is not asked for: after a full-screen
/// request that was not carried out, SDL holds it to be the desktop's.
Vec2 FromWindowPoint(uint32_t windowId, int x, int y) {
    const Screen& screen = The<Screen>();
    const float perPoint = windowId != 0 ? screen.PixelsPerPoint() : 1;
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * perPoint;
    return {pixel.x, screen.Size().y - pixel.y};
}

}  // namespace

void Pointers::BeginFrame() {
    events.clear();
    scroll = 0;
    wentDown = false;
    wentUp = false;
}

void Pointers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // The platform echoes a finger as a mouse, which would count every tap twice.
            if (const auto& move = event.motion; move.which != SDL_TOUCH_MOUSEID) {
                Add({Kind::Move, PointerInput::Mouse,
                     FromWindowPoint(move.windowID, move.x, move.y)});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto& click = event.button;
                click.which != SDL_TOUCH_MOUSEID && click.button == SDL_BUTTON_LEFT) {
                Add({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, PointerInput::Mouse,
                     FromWindowPoint(click.windowID, click.x, click.y)});
            }
            break;
        case SDL_MOUSEWHEEL:
            scroll += event.wheel.y;
            break;
        case SDL_FINGERDOWN:
            HandleFinger(event, Kind::Down);
            break;
        case SDL_FINGERMOTION:
            HandleFinger(event, Kind::Move);
            break;
        case SDL_FINGERUP:
            HandleFinger(event, Kind::Up);
            break;
    }
}

void Pointers::HandleFinger(const SDL_Event& event, Kind kind) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    auto finger = std::ranges::find_if(
        fingerByNumber, [&](const auto& entry) { return entry.second == touch.fingerId; });
    if (finger == fingerByNumber.end()) {
        if (kind != Kind::Down) {
            return;
        }
        int number = 0;
        while (fingerByNumber.contains(number)) {
            ++number;
        }
        finger = fingerByNumber.emplace(number, touch.fingerId).first;
    }
    Add({kind, finger->first, FromFraction({touch.x, touch.y})});
    if (kind == Kind::Up) {
        fingerByNumber.erase(finger);
    }
}

void Pointers::Add(PointerInput input) {
    events.push_back(input);
    if (input.pointer != PointerInput::Mouse && input.pointer != 0) {
        return;
    }
    position = input.position;
    if (input.kind != Kind::Move) {
        held = input.kind == Kind::Down;
        (held ? wentDown : wentUp) = true;
    }
}

}  // namespace engine
