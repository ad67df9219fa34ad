// The two programs as a player runs them: in a real window and in real time.

#include <gmock/gmock.h>

#include "base/files.h"
#include "shell/files/save_manager.h"
#include "support/virtual_display.h"

// Last, since it defines None and Bool as macros.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
using support::Process;

std::string Xdotool(std::vector<std::string> words) {
    words.insert(words.begin(), {"timeout", "60", "xdotool"});
    Process tool(words);
    EXPECT_EQ(tool.Wait(), 0) << tool.Output();
    return tool.Output();
}

/// Does what a window manager does when the close button is pressed.
void AskToClose(Window window) {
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

/// Repeats an input, as an impatient player would, until the game has gone on to `scene`.
bool RepeatUntilScene(Process& game, const std::vector<std::string>& input, std::string scene) {
    for (int tries = 0; tries < 400; ++tries) {
        if (game.AwaitOutput("Scene " + scene, 300ms)) {
            return true;
        }
        Xdotool(input);
    }
    return false;
}

struct Program {
    std::string name;
    std::string user;
};

class RealWindow : public testing::TestWithParam<Program> {};

TEST_P(RealWindow, LeadsToTheFirstLevelAndClosesWithNothingLost) {
    const support::VirtualDisplay display;
    const support::TempFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), true);
    // Keeps the test away from the keyring and the speakers of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", true);
    setenv("ALSOFT_DRIVERS", "null", true);

    Process game({support::ProgramPath(GetParam().name)});
    ASSERT_TRUE(game.AwaitOutput("Scene PermissionScene")) << game.Output();
    const Window window =
        std::stoul(Xdotool({"search", "--sync", "--onlyvisible", "--class", "emberline"}));
    Xdotool({"windowfocus", "--sync", std::to_string(window)});

    ASSERT_TRUE(RepeatUntilScene(game, {"key", "Return"}, "LoginScene")) << game.Output();
    // Beside the login card, which a click on its buttons would cancel.
    ASSERT_TRUE(RepeatUntilScene(game, {"mousemove", "780", "300", "click", "1"}, "MainMenu"))
        << game.Output();
    ASSERT_TRUE(RepeatUntilScene(game, {"key", "Return"}, "Level1-1")) << game.Output();
    AskToClose(window);

    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(testing::ContainsRegex("\\[(error|exception)\\]")));
    shell::SaveManager saves(base::DataFolder());
    saves.RefreshSavePath(saves.SaveFolderOf(GetParam().user));
    EXPECT_EQ(saves.Load().lastPlayChapter, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, RealWindow,
                         testing::Values(Program{"emberline", "pelorin__10001"},
                                         Program{"emberline-android", "pelorin__local"}),
                         [](const auto& info) { return info.index == 0 ? "Desktop" : "Android"; });

}  // namespace
