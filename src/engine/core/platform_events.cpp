/*
 * Passes window system events to the listeners of OnEvent and then to the application, during the
 * PlatformEvents phase. Injected events go first and take the same path through Deliver as those
 * from SDL's queue.
 */
#include "engine/core/platform_events.h"

#include <SDL.h>

#include "engine/core/application.h"

namespace engine {
namespace {

void TellApplication(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            App().ReportFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so this also ends the pause. ReportPause
        // ignores an unchanged state, so maximising a visible window raises nothing.
        case SDL_WINDOWEVENT_MAXIMIZED:
            App().ReportPause(event.event == SDL_WINDOWEVENT_MINIMIZED);
            break;
    }
}

void TellApplication(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            App().Quit();
            break;
        case SDL_APP_LOWMEMORY:
            App().OnLowMemory.Raise();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            App().ReportPause(event.type == SDL_APP_WILLENTERBACKGROUND);
            break;
        case SDL_WINDOWEVENT:
            TellApplication(event.window);
            break;
    }
}

}  // namespace

PlatformEvents::PlatformEvents() = default;

PlatformEvents::~PlatformEvents() = default;

void PlatformEvents::Inject(const SDL_Event& event) {
    injected.push_back(event);
}

void PlatformEvents::OnPhase(Phase phase) {
    if (phase != Phase::PlatformEvents) {
        return;
    }
    // The list is emptied before delivery, so an event that a listener injects meanwhile waits for
    // the next such phase and does not disturb this loop.
    for (const SDL_Event& event : std::exchange(injected, {})) {
        Deliver(event);
    }
    SDL_Event event;
    // Where SDL's event subsystem is not running, only injected events are delivered.
    while (SDL_WasInit(SDL_INIT_EVENTS) && SDL_PollEvent(&event)) {
        Deliver(event);
    }
}

void PlatformEvents::Deliver(const SDL_Event& event) {
    OnEvent.Raise(event);
    TellApplication(event);
}

}  // namespace engine
