#pragma once

#include <atomic>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The operating system's window with its OpenGL ES 3.0 context, which is current while it lives.
class Window {
public:
    struct Settings {
        std::string title;
        glm::ivec2 size{1280, 720};
        bool fullScreen = false;
        bool offscreen = false;  ///< only a context, which needs no display
    };

    /// Throws one line that says what to do if there is no display or no usable context.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Full screen covers the monitor that the window is on and leaves its video mode alone, so
    /// `size` only counts for a window, where it is cut down to what fits the desktop.
    void SetMode(glm::ivec2 size, bool fullScreen);
    /// In real pixels, which on a dense display are more than the window's size. It is what the
    /// window has now, which after a full-screen request may still be its windowed size.
    glm::ivec2 PixelSize() const;
    /// What the window's own measure, in which the pointer moves, is multiplied by to give pixels.
    float PixelsPerPoint() const { return Density(); }
    /// Of the monitor that the window is on, in real pixels.
    glm::ivec2 DisplaySize() const;
    /// Those that the monitor offers, smallest first.
    std::vector<glm::ivec2> Resolutions() const;
    int DisplayIndex() const;
    /// The monitor's refreshes a second; 0 where the driver does not know.
    int RefreshRate() const;

    /// Shows what was drawn. It waits for the monitor's refresh only where the driver does so.
    void Present();
    /// Whether what was drawn stays in the buffer that is drawn into once it is shown, so that the
    /// next frame need only draw what changes. It is not known of most drivers, and taken to be
    /// lost there.
    bool KeepsWhatIsShown() const;
    /// Whether the window was shown anew since the last call, or uncovered, or changed its size,
    /// so that what it shows may be lost: then it must be shown again, changed or not.
    bool TakeExposure() { return isExposed.exchange(false); }

private:
    /// An SDL event watch, which notes what TakeExposure tells.
    static int NoteExposure(void* self, SDL_Event* event);

    [[noreturn]] void Fail(const char* advice);
    void Close();
    float Density() const;
    /// What SDL holds the size to be, which can be a request that was not carried out.
    glm::ivec2 SdlPixelSize() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::atomic<bool> isExposed = true;
};

}  // namespace engine
