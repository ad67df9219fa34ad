/*
 * Gives the UI tests a fixture that loads nodes into a canvas and turns pointer and key input into
 * frames. The helpers step the app after each event, so the controls have reacted by the time a
 * helper returns. A test finds a node's pixel from its path, or gives the pixel itself.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/input/simulated_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "support/engine/test_app.h"

namespace engine {

// Allows for rounding in floats, and prints the point when it does not match.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// A canvas of one unit to the pixel, worked by real pointer and key events.
class UiTest : public testing::Test {
protected:
    using Kind = PointerInput::Kind;

    /// `children` is a YAML list, indented by at least two.
    void Load(const std::string& children) {
        // The list follows the colon directly, so it has to begin with a line break.
        app.LoadScene("- name: Canvas\n  Canvas:\n  children:" + children);
        app.Step();
    }

    Vec2 PixelOf(std::string_view path) const { return CentreOnScreen(*app.NodeAt(path)); }

    void Send(Kind kind, Vec2 pixel, int pointer = PointerInput::Mouse) {
        SimulatePointer({kind, pointer, pixel});
        app.Step();
    }
    void Click(Vec2 pixel) {
        Send(Kind::Down, pixel);
        Send(Kind::Up, pixel);
    }
    void Click(std::string_view path) { Click(PixelOf(path)); }

    void Tap(Key key, bool shift = false, bool control = false) {
        for (const bool down : {true, false}) {
            SimulateKey(key, down, shift, control);
            app.Step();
        }
    }

    std::string Selected() const {
        const Ref<Node> node = The<EventSystem>().Selected();
        // A missing selection becomes a word, so tests can compare without checking for null.
        return node ? node->Name() : "nothing";
    }

    // GoogleTest makes a new fixture for each test, and with it a new app.
    support::TestApp app;
};

}  // namespace engine
