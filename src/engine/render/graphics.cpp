#include "engine/render/graphics.h"

#include <malloc.h>

#include <optional>

#include "engine/core/time.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen_link.h"
#include "engine/render/window.h"

namespace engine {

/// All that needs GL, in the order in which it must be made.
struct Graphics::Context {
    Context(const Window::Settings& settings, const Material& globals)
        : window(settings), painter(device, globals) {}

    Window window;
    gl::Device device;
    ScenePainter painter;
    gl::Target offscreen;
    /// Whether what is drawn into the window stays there once it is shown, as a software
    /// rasteriser keeps it. Then a frame need only draw what changed, straight into the window.
    bool doesWindowKeepItsPicture = false;
    /// Elsewhere the window's buffers take turns, or lose what they held, and frames are drawn
    /// into this, which keeps its pixels, and copied onto the window.
    gl::Target picture;
    std::optional<ScreenLink> link;
};

namespace {

/// The C library maps blocks above a threshold on their own, and gives them back to the system
/// when they are freed; but each such block freed raises the threshold to its size. Then decoded
/// pictures, whose pixels are freed once uploaded, and the driver's copies of pictures that have
/// left the device, are taken from the heap, which keeps their pages when they are freed: a scene
/// that plays an animation held ten megabytes more than it used. A fixed threshold keeps every
/// block of a picture's size, from 256 by 256 pixels up, mapped on its own.
void GiveFreedPicturesBack() {
    constexpr int Threshold = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, Threshold);
}

/// The driver compiles a program for each new way of drawing, the first time something is drawn
/// so, and then frees most of what its compiler took; decoded pictures are freed once uploaded.
/// The C library keeps the pages of freed blocks in its heap wherever a block in use lies above
/// them. Handed back once a second, the finale's peak on a first run, when every program is new,
/// was 1.4 MiB lower, for about a quarter of a millisecond each time.
void GiveFreedPagesBack(double now, double& last) {
    constexpr double Interval = 1;
    if (now - last >= Interval) {
        malloc_trim(0);
        last = now;
    }
}

}  // namespace

Graphics::Graphics() {
    GiveFreedPicturesBack();
}

Graphics::~Graphics() = default;

void Graphics::OpenWindow(const std::string& title) {
    Screen& screen = The<Screen>();
    output = Output::None;
    context.reset();
    context = std::make_unique<Context>(
        Window::Settings{title, screen.WindowedSize(), screen.IsFullScreen()}, globals);
    context->link.emplace(context->window, screen);
    context->doesWindowKeepItsPicture = context->window.KeepsWhatIsShown();
    output = Output::Window;
}

void Graphics::DrawOffscreen() {
    AnyContext();
    output = Output::Offscreen;
}

Bitmap Graphics::Capture() {
    DrawIntoTexture();
    return context->device.Read(context->offscreen);
}

bool Graphics::Compiles(const Shader& shader) {
    return AnyContext().device.Supports(shader);
}

int Graphics::DrawCalls() const {
    return context ? context->device.DrawCalls() : 0;
}

std::size_t Graphics::TextureBytes() const {
    return context ? context->device.TextureBytes() : 0;
}

void Graphics::OnPhase(Phase phase) {
    if (phase == Phase::PlatformEvents && output == Output::Window) {
        context->link->Update();
    } else if (phase == Phase::Draw && output != Output::None) {
        if (output == Output::Window) {
            DrawIntoWindow();
        } else {
            DrawIntoTexture();
            context->device.Finish();
        }
        GiveFreedPagesBack(The<Time>().RealNow(), lastPagesGivenBack);
    }
}

Graphics::Context& Graphics::AnyContext() {
    if (!context) {
        context =
            std::make_unique<Context>(Window::Settings{.size = {1, 1}, .offscreen = true}, globals);
    }
    return *context;
}

void Graphics::DrawIntoTexture() {
    AnyContext().offscreen.FitTexture(The<Screen>().Size());
    Draw(context->offscreen, true);
}

void Graphics::DrawIntoWindow() {
    const gl::Target window{nullptr, {{0, 0}, The<Screen>().Size()}};
    const bool isExposed = context->window.TakeExposure();
    // A frame that looks as the last one did is not shown again: on a software rasteriser even
    // showing it costs a good part of drawing an empty frame.
    if (context->doesWindowKeepItsPicture) {
        // What the window held may be lost, and its size may have changed.
        if (isExposed)
            context->painter.ForgetLastFrame();
        if (Draw(window, true))
            context->window.Present();
        return;
    }
    context->picture.FitTexture(window.viewport.Size());
    if (Draw(context->picture, true) || isExposed) {
        context->device.CopyToWindow(context->picture);
        context->window.Present();
    }
}

bool Graphics::Draw(const gl::Target& screen, bool keepsLastFrame) {
    globals.SetFloat("_Time", static_cast<float>(The<Time>().Now()));
    return context->painter.DrawFrame(screen, keepsLastFrame);
}

}  // namespace engine
