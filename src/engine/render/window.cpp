#include "engine/render/window.h"

#include "engine/render/window_system.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <glm/common.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace engine {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};
constexpr const char* NoDisplay =
    "Cannot open a window: start the game from a desktop, with DISPLAY or WAYLAND_DISPLAY set";
constexpr const char* NoContext =
    "Cannot start OpenGL ES 3.0: install your graphics driver, or the packages libegl-mesa0, "
    "libgles2 and libgl1-mesa-dri";

/// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
bool FellBackToInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// A software rasteriser starts a drawing thread for each processor. The game's frames are small:
/// past a few threads, waking them all for each frame costs more processor time than they save
/// (a level in a window took a fifth of a core more with 15 than with 4, at the same frame rate).
/// The driver of a graphics card does not read it, and a value that the player set is kept.
bool FewerSoftwareDrawingThreads() {
    constexpr unsigned Enough = 4;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, Enough);
    return setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), false) == 0;
}

/// Before the program's own start, while no other thread can be reading the environment.
[[maybe_unused]] const bool areDrawingThreadsChosen = FewerSoftwareDrawingThreads();

/// A GL driver is unloaded with its last context, and then leaks all that its globals point at.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A window larger than the desktop would stand with its edges beyond it; shrunk, it keeps its
/// shape.
glm::vec2 FitToDesktop(glm::vec2 points, int display) {
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        points *= std::min({1.0f, usable.w / points.x, usable.h / points.y});
    }
    return points;
}

}  // namespace

Window::Window(const Settings& settings) {
    if (settings.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (settings.offscreen)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started)
        Fail(NoDisplay);
    if (!settings.offscreen && FellBackToInvisibleDriver()) {
        SDL_SetError("no display was found");
        Fail(NoDisplay);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    // Fitted even when full screen is asked for, since it stays a window where that is refused.
    // It opens on the first monitor.
    const glm::ivec2 size =
        settings.offscreen ? settings.size : glm::ivec2(glm::round(FitToDesktop(settings.size, 0)));
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                              SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window)
        context = SDL_GL_CreateContext(window);
    if (!context)
        Fail(NoContext);
    KeepLibrariesLoaded();
    if (settings.offscreen)
        return;

    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_AddEventWatch(NoteExposure, this);
    // On a dense display the window's size counts in points, which are larger than pixels.
    if (!settings.fullScreen)
        SetMode(settings.size, false);
}

Window::~Window() {
    Close();
}

void Window::SetMode(glm::ivec2 size, bool fullScreen) {
    const int display = DisplayIndex();
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (fullScreen)
        return;

    const glm::vec2 points =
        FitToDesktop(glm::vec2(glm::max(size, SmallestSize)) / Density(), display);
    SDL_SetWindowSize(window, std::lround(points.x), std::lround(points.y));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

glm::ivec2 Window::PixelSize() const {
    // SDL takes a full-screen request as done and reports the desktop's size at once, but a window
    // manager may refuse it or carry it out later, and without one nothing is done at all.
    return glm::max(SizeOnTheServer(window).value_or(SdlPixelSize()), 1);
}

glm::ivec2 Window::SdlPixelSize() const {
    glm::ivec2 size{};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::DisplaySize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0)
        return PixelSize();
    return glm::round(glm::vec2(mode.w, mode.h) * Density());
}

std::vector<glm::ivec2> Window::Resolutions() const {
    std::vector<glm::ivec2> sizes;
    for (int i = SDL_GetNumDisplayModes(DisplayIndex()) - 1; i >= 0; --i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0)
            sizes.emplace_back(mode.w, mode.h);
    }
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

int Window::DisplayIndex() const {
    return SDL_GetWindowDisplayIndex(window);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 ? mode.refresh_rate : 0;
}

bool Window::KeepsWhatIsShown() const {
    // Mesa's software rasterisers draw into memory of the program's own on X11, and copy it onto
    // the window when it is shown. They tell no age of their buffers, and the buffers of
    // others take turns or are lost.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    const bool isSoftware = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    return isSoftware && std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::Fail(const char* advice) {
    const std::string message = fmt::format("{} ({})", advice, SDL_GetError());
    Close();
    throw std::runtime_error(message);
}

int Window::NoteExposure(void* self, SDL_Event* event) {
    auto& shown = *static_cast<Window*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(shown.window))
        return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            shown.isExposed = true;
            break;
        default:
            break;
    }
    return 0;
}

void Window::Close() {
    SDL_DelEventWatch(NoteExposure, this);
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

float Window::Density() const {
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    // Both from SDL's own record, which agree with each other even where it is only a wish.
    return width > 0 ? static_cast<float>(SdlPixelSize().x) / width : 1;
}

}  // namespace engine
