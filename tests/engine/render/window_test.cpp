#include <signal.h>
#include <unistd.h>

#include "base/files.h"
#include "picture.h"

namespace engine {
namespace {

/// An X server of 800 x 600 for the length of a test, whose pixels can be read.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const std::string command = fmt::format(
            "exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp -noreset -fbdir '{}'",
            folder.Path().string());
        output = popen(("echo $$; " + command).c_str(), "r");
        int display = 0;
        if (fscanf(output, "%d %d", &server, &display) != 2)
            throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
    }

    ~VirtualDisplay() {
        kill(server, SIGTERM);
        pclose(output);
    }

    /// The screen's file ends with its rows, as blue, green, red and a spare byte.
    Pixel At(int x, int y) const {
        const std::string file = base::ReadFile(folder.Path() / "Xvfb_screen0").value();
        const auto* bytes =
            reinterpret_cast<const std::uint8_t*>(&file[file.size() - 4 * (800 * (600 - y) - x)]);
        return {bytes[2], bytes[1], bytes[0], 255};
    }

private:
    support::TempFolder folder;
    FILE* output = nullptr;
    pid_t server = 0;
};

TEST(Window, ShowsTheSceneAndFollowsTheScreensMode) {
    const VirtualDisplay display;
    support::TestApp app;
    Screen& screen = The<Screen>();
    screen.SetMode({640, 360}, false);
    The<Graphics>().OpenWindow("Test");
    EXPECT_EQ(screen.Size(), IVec2(640, 360));
    EXPECT_EQ(screen.DisplaySize(), IVec2(800, 600));

    app.LoadScene(R"(
- Camera: {Background: "#0000ff"}
- {at: [0, 4], SpriteRenderer: {Sprite: Sprite/Square, Color: "#ff0000"}}
)");
    // The server works in its own time.
    const auto stepUntilRed = [&](int x, int y) {
        for (int i = 0; i < 2000 && display.At(x, y) != Red; ++i)
            app.Step();
        return display.At(x, y) == Red;
    };
    EXPECT_TRUE(stepUntilRed(400, 300 - 144));
    EXPECT_EQ(display.At(400, 300), Blue);

    screen.SetMode({1600, 1000}, false);
    EXPECT_TRUE(stepUntilRed(400, 300 - 200));
    EXPECT_EQ(screen.Size(), IVec2(800, 500));
}

TEST(Window, WithoutADisplaySaysWhatToDo) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
        unsetenv(name);
    support::TestApp app;
    EXPECT_THAT([] { The<Graphics>().OpenWindow("Test"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("from a desktop")));
}

}  // namespace
}  // namespace engine
