#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/batcher.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/project.h"

namespace engine {

/// A shader that a camera uses for all that agrees with it on `tag`; the rest is left out.
struct ShaderReplacement {
    std::shared_ptr<const Shader> shader;  ///< none: everything is drawn as usual
    std::string tag;
};

/// An orthographic view of the world, centred on its node and turned with it.
class Camera final : public Component {
public:
    static void Describe(TypeInfo<Camera>& type);

    /// The camera on the active node tagged "MainCamera"; absent when there is none.
    static Ref<Camera> Main();

    /// The viewport in whole pixels of the screen, or of the target texture.
    Rect PixelRect() const;
    IVec2 PixelSize() const { return IVec2(PixelRect().Size()); }
    float Aspect() const;
    /// The width and height that it sees, in world units.
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * OrthographicSize); }

    /// Screen points are pixels from the lower left corner.
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// (0, 0) is the viewport's lower left corner and (1, 1) its upper right.
    Vec2 ViewportToWorld(Vec2 fraction) const;

    /// As it is drawn in this frame, between physics steps.
    View DrawnView() const;

    /// Has the next frame that is drawn begin with this camera, even if it is disabled.
    void RenderOnce(ShaderReplacement replacement = {}) { request = std::move(replacement); }
    bool HasRequest() const { return request.has_value(); }
    /// For whoever draws the frame.
    std::optional<ShaderReplacement> TakeRequest() { return std::exchange(request, std::nullopt); }

    float OrthographicSize = 5;  ///< half the view's height, in world units
    float Depth = 0;             ///< cameras draw from the lowest to the highest
    bool Clears = true;          ///< false draws over what is there
    Color Background = Color::Black();
    LayerMask Layers = LayerMask::All();
    Rect Viewport{{0, 0}, {1, 1}};           ///< in fractions of the target
    std::shared_ptr<Texture> TargetTexture;  ///< none: the screen
    ShaderReplacement Replacement;

private:
    void MakeTarget(IVec2 size);
    Affine WorldToViewportPixels(const Affine& placement) const;

    std::optional<ShaderReplacement> request;
};

}  // namespace engine
