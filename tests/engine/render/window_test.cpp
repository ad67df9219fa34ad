#include "picture.h"
#include "support/virtual_display.h"

namespace engine {
namespace {

Pixel PixelAt(const support::VirtualDisplay& display, int x, int y) {
    const auto [red, green, blue] = display.At(x, y);
    return {red, green, blue, 255};
}

TEST(Window, ShowsTheSceneAndFollowsTheScreensMode) {
    const support::VirtualDisplay display;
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
        for (int i = 0; i < 2000 && PixelAt(display, x, y) != Red; ++i)
            app.Step();
        return PixelAt(display, x, y) == Red;
    };
    EXPECT_TRUE(stepUntilRed(400, 300 - 144));
    EXPECT_EQ(PixelAt(display, 400, 300), Blue);

    screen.SetMode({1600, 1000}, false);
    EXPECT_TRUE(stepUntilRed(400, 300 - 200));
    EXPECT_EQ(screen.Size(), IVec2(800, 500));
}

TEST(Window, OpensNoLargerThanTheDesktop) {
    const support::VirtualDisplay display;
    support::TestApp app;
    The<Screen>().SetMode({1280, 720}, false);
    The<Graphics>().OpenWindow("Test");
    app.Step();
    EXPECT_EQ(The<Screen>().Size(), IVec2(800, 450));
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
