/*
 * Injects window and app events as SDL would send them and checks that the game's pause callback
 * follows, one call for each event that changes the state.
 */
#include "engine/core/platform_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/engine/test_app.h"

namespace engine {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Paused, the game draws at most 20 frames a second: see the frame pacing tests.
TEST(PlatformEvents, AMinimisedWindowOrAnAppSentToTheBackgroundPausesTheGameUntilItIsBack) {
    support::TestApp app;
    app.LoadScene("- {name: Listener}");
    std::vector<bool> pauses;
    // The callback is added together with a node, so the scene with the listener has to be loaded
    // first.
    App().OnPause.Add(app.NodeAt("Listener"), [&](bool isPaused) { pauses.push_back(isPaused); });
    const struct {
        const char* what;
        SDL_Event event;
        bool isPaused;
    } cases[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
        {"minimised again", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"maximised", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), false},
        {"sent to the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
        {"back in the foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
    };
    // The cases depend on their order: each starts in the state that the one before it left, and
    // each turns the pause over.
    for (const auto& [what, event, isPaused] : cases) {
        SCOPED_TRACE(what);
        The<PlatformEvents>().Inject(event);
        app.Step();
        // Stops the test here if no call has come, since back() on an empty vector is undefined.
        ASSERT_FALSE(pauses.empty());
        EXPECT_EQ(pauses.back(), isPaused);
    }
    // As many calls as cases means that no event was announced twice.
    EXPECT_EQ(pauses.size(), std::size(cases));
}

}  // namespace
}  // namespace engine
