#include "engine/render/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Last, since it defines None and Bool as macros; only where SDL was built to draw through X.
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace engine {

std::optional<glm::ivec2> SizeOnTheServer(SDL_Window* window) {
#if !defined(SDL_VIDEO_DRIVER_X11)
    (void)window;
    return std::nullopt;
#else
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    // One round trip to the server, a few microseconds on the same machine.
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                      &border, &depth))
        return std::nullopt;
    return glm::ivec2(width, height);
#endif
}

}  // namespace engine
