#include "engine/render/screen_link.h"

#include "engine/render/window.h"

namespace engine {

ScreenLink::ScreenLink(Window& window, Screen& screen)
    : window(window),
      screen(screen),
      windowedSize(screen.WindowedSize()),
      fullScreen(screen.IsFullScreen()) {
    Update();
}

void ScreenLink::Update() {
    // Only a new wish is passed on, so that a size the player dragged the window to is kept.
    if (windowedSize != screen.WindowedSize() || fullScreen != screen.IsFullScreen()) {
        windowedSize = screen.WindowedSize();
        fullScreen = screen.IsFullScreen();
        window.SetMode(windowedSize, fullScreen);
    }
    if (display != window.DisplayIndex() || screen.DisplaySize() != window.DisplaySize()) {
        display = window.DisplayIndex();
        screen.ReportDisplay(window.DisplaySize(), window.Resolutions());
    }
    screen.ReportSize(window.PixelSize(), window.PixelsPerPoint());
    screen.ReportRefreshRate(window.RefreshRate());
}

}  // namespace engine
