#include "engine/input/input.h"
#include "picture.h"
#include "support/virtual_display.h"
#include "support/window_driver.h"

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
    // Also where full screen is asked for and not granted, which leaves it a window.
    for (const bool fullScreen : {false, true}) {
        const support::VirtualDisplay display;
        support::TestApp app;
        The<Screen>().SetMode({1280, 720}, fullScreen);
        The<Graphics>().OpenWindow("Test");
        app.Step();
        EXPECT_EQ(The<Screen>().Size(), IVec2(800, 450)) << fullScreen;
    }
}

// With no window manager a full-screen request is never carried out: the window keeps its size,
// and the picture must fill that window and no more, centred on it.
TEST(Window, DrawsAtTheSizeTheWindowHasWhenFullScreenIsNotGranted) {
    for (const bool fromTheStart : {true, false}) {
        SCOPED_TRACE(fromTheStart ? "asked at the start" : "asked later");
        const support::VirtualDisplay display(1920, 1080);
        support::TestApp app;
        Screen& screen = The<Screen>();
        screen.SetMode({1280, 720}, fromTheStart);
        The<Graphics>().OpenWindow("Test");
        app.LoadScene(R"(
- Camera: {Background: "#0000ff"}
- SpriteRenderer: {Sprite: Sprite/Square, Color: "#ff0000"}
)");
        app.Step();
        if (!fromTheStart) {
            screen.SetFullScreen(true);
            app.Step();
        }
        EXPECT_EQ(screen.Size(), IVec2(1280, 720));
        EXPECT_EQ(screen.DisplaySize(), IVec2(1920, 1080));

        // The window stands in the middle of the desktop, from 320, 180 to 1600, 900.
        for (int i = 0; i < 2000 && PixelAt(display, 960, 540) != Red; ++i)
            app.Step();
        EXPECT_EQ(PixelAt(display, 960, 540), Red);
        EXPECT_EQ(PixelAt(display, 330, 190), Blue);
        EXPECT_EQ(PixelAt(display, 1590, 890), Blue);

        // The pointer over the window's middle is over the picture's middle.
        // The server starts with the pointer there, and a move to where it is would not be told.
        support::Xdotool({"mousemove", "400", "300", "sleep", "0.2", "mousemove", "960", "540"});
        const Pointers& pointer = The<Input>().Pointer();
        for (int i = 0; i < 2000 && pointer.Position().x < 500; ++i)
            app.Step();
        EXPECT_NEAR(pointer.Position().x, 640, 1);
        EXPECT_NEAR(pointer.Position().y, 360, 1);

        screen.SetFullScreen(false);
        app.Step();
        EXPECT_EQ(screen.Size(), IVec2(1280, 720));
    }
}

TEST(Window, ShowsAFrameAgainOnlyWhereItChanged) {
    const support::VirtualDisplay display;
    support::TestApp app;
    The<Screen>().SetMode({640, 360}, false);
    The<Graphics>().OpenWindow("Test");
    app.LoadScene(R"(
- Camera: {Background: "#0000ff"}
- {name: Card, SpriteRenderer: {Sprite: Sprite/Square, Color: "#ff0000"}}
- {at: [3, 0], SpriteRenderer: {Sprite: Sprite/Square, Color: "#00ff00"}}
)");
    // The window stands in the middle of the desktop, from 80, 120 to 720, 480.
    const auto stepUntil = [&](int x, int y, Pixel pixel) {
        for (int i = 0; i < 2000 && PixelAt(display, x, y) != pixel; ++i)
            app.Step();
        return PixelAt(display, x, y) == pixel;
    };
    ASSERT_TRUE(stepUntil(400, 300, Red));
    // Once the window has been shown and uncovered, which the server tells in its own time.
    for (int i = 0; i < 100 && The<Graphics>().DrawCalls() > 0; ++i)
        app.Step();
    EXPECT_EQ(The<Graphics>().DrawCalls(), 0) << "a frame like the last";

    app.NodeAt("Card")->SetPosition({-3, 0});
    app.Step();
    EXPECT_GT(The<Graphics>().DrawCalls(), 0);
    EXPECT_TRUE(stepUntil(400 - 108, 300, Red));
    EXPECT_EQ(PixelAt(display, 400, 300), Blue);
    EXPECT_EQ(PixelAt(display, 400 + 108, 300), Green);

    // Hidden and shown again, the window has lost what it showed, though nothing changed.
    const std::string window = support::Xdotool({"search", "--name", "^Test$"});
    const std::string id = window.substr(0, window.find('\n'));
    support::Xdotool({"windowunmap", "--sync", id, "windowmap", "--sync", id});
    EXPECT_TRUE(stepUntil(400 + 108, 300, Green));
    EXPECT_EQ(PixelAt(display, 400 - 108, 300), Red);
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
