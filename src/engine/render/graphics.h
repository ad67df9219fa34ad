#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/services.h"
#include "engine/render/bitmap.h"
#include "engine/render/material.h"

namespace engine {

namespace gl {
struct Target;
}

/// The service that draws. Until it is asked for a window or a picture it has no GL context and
/// draws nothing. What needs a context throws a line that says what to do if there can be none.
class Graphics final : public Service {
public:
    Graphics();
    ~Graphics() override;

    /// Shows every frame in a window, which follows the Screen's mode and keeps its sizes true.
    void OpenWindow(const std::string& title);
    /// Draws every frame without a window, to its end, so that the frame's cost includes it.
    void DrawOffscreen();

    /// Draws the scene as it stands, at the Screen's size, and returns the picture.
    Bitmap Capture();
    /// Whether the shader compiles; a failure is logged.
    bool Compiles(const Shader& shader);
    /// Of the last frame that was drawn.
    int DrawCalls() const;
    /// What the graphics device holds for the textures that were drawn and are still alive.
    std::size_t TextureBytes() const;

    /// Values for the uniforms, global textures among them, that a material does not set.
    Material& Globals() { return globals; }

    void OnPhase(Phase phase) override;

private:
    struct Context;
    enum class Output { None, Offscreen, Window };

    Context& AnyContext();
    void DrawIntoTexture();
    void DrawIntoWindow();
    /// Returns whether any pixel of the screen may have changed. A screen that keeps the last
    /// frame's pixels need only have those drawn again that changed.
    bool Draw(const gl::Target& screen, bool keepsLastFrame);

    Material globals;
    std::unique_ptr<Context> context;
    Output output = Output::None;
    double lastPagesGivenBack = 0;
};

}  // namespace engine
