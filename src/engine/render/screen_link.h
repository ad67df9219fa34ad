#pragma once

#include "engine/core/screen.h"

namespace engine {

class Window;

/// Keeps a window in the mode that the game asks of the Screen, and tells the Screen its sizes.
class ScreenLink {
public:
    /// The window must be in the Screen's mode already.
    ScreenLink(Window& window, Screen& screen);

    void Update();

private:
    Window& window;
    Screen& screen;
    IVec2 windowedSize;
    bool fullScreen;
    int display = -1;
};

}  // namespace engine
