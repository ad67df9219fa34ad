#include "support/window_driver.h"

#include <cstdlib>
#include <stdexcept>
#include <thread>

// Last, since it defines None and Bool as macros.
#include <X11/Xlib.h>

namespace support {

using namespace std::chrono_literals;

DesktopOfItsOwn::DesktopOfItsOwn(int width, int height) : display(width, height) {
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", true);
    setenv("ALSOFT_DRIVERS", "null", true);
}

std::string Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), {"timeout", "60", "xdotool"});
    Process tool(words);
    if (tool.Wait() != 0) {
        throw std::runtime_error("xdotool failed: " + tool.Output());
    }
    return tool.Output();
}

WindowDriver::WindowDriver(Process& game) : game(game) {
    if (!game.AwaitOutput("Scene PermissionScene")) {
        throw std::runtime_error("the game did not start:\n" + game.Output());
    }
    window = std::stoul(Xdotool({"search", "--sync", "--onlyvisible", "--class", "emberline"}));
    Xdotool({"windowfocus", "--sync", std::to_string(window)});
}

bool WindowDriver::LeadToTheFirstLevel() {
    return PassThePermissionScene() && PassTheLoginCard() && StartTheFirstLevel();
}

bool WindowDriver::PassThePermissionScene() {
    return RepeatUntilScene({"key", "Return"}, "LoginScene");
}

bool WindowDriver::PassTheLoginCard() {
    AgreeToTheTerms();
    // Beside the card, which a click on its buttons would cancel: near the window's right edge.
    const Place place = WindowPlace();
    return RepeatUntilScene(
        {"mousemove", "--window", std::to_string(window), std::to_string(place.width * 39 / 40),
         std::to_string(place.height / 2), "click", "1"},
        "MainMenu");
}

bool WindowDriver::StartTheFirstLevel() {
    return RepeatUntilScene({"key", "Return"}, "Level1-1");
}

bool WindowDriver::GoToTheChapters() {
    return RepeatUntilScene({"key", "Return"}, "ChooseLevel");
}

void WindowDriver::AgreeToTheTerms() const {
    // The title has come up once its scene is announced; the rest is for the eye.
    std::this_thread::sleep_for(2s);
    // From the agreement's link down to the tick, then down and over to Agree. The menus read a
    // key in the frame that it falls in, and on a machine busy with other work a frame can take
    // a good part of a second: two keys within one frame would be read as one.
    Xdotool({"key", "--delay", "500", "Down", "Return", "Down", "Right", "Return"});
}

WindowDriver::Place WindowDriver::WindowPlace() const {
    Display* display = XOpenDisplay(nullptr);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    // Without a window manager the window's own position is its place on the desktop.
    Place place{attributes.x, attributes.y, attributes.width, attributes.height};
    XCloseDisplay(display);
    return place;
}

void WindowDriver::AskToClose() const {
    Display* display = XOpenDisplay(nullptr);
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);
}

bool WindowDriver::RepeatUntilScene(const std::vector<std::string>& input,
                                    const std::string& scene) {
    for (int tries = 0; tries < 400; ++tries) {
        if (game.AwaitOutput("Scene " + scene, 300ms)) {
            return true;
        }
        Xdotool(input);
    }
    return false;
}

}  // namespace support
