#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

class Rectangle;

enum class CanvasMode {
    Overlay,  ///< fills the screen, over all that cameras draw
    Camera,   ///< fills a camera's view, sorted among its sprites
    World,    ///< lies in the world where its node is, sorted among the sprites
};

inline std::string_view EnumNames(CanvasMode) {
    return "Overlay Camera World";
}

/// What a canvas that fills the view keeps of its reference resolution.
enum class CanvasScaling {
    Height,  ///< the height; the width follows the view
    Fit,     ///< at least both
};

inline std::string_view EnumNames(CanvasScaling) {
    return "Height Fit";
}

/// Draws the graphics on and below its node, parents first, and finds those under a pointer.
///
/// A canvas that fills the view also scales itself and places its node: below it, world positions
/// are screen pixels. A canvas inside another is laid out as part of that one, and only has a
/// sorting order of its own.
class Canvas final : public Drawable {
public:
    static void Describe(TypeInfo<Canvas>& type);

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value);
    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 size);
    /// Screen pixels for each canvas unit, of a canvas that fills the view.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const;

    /// The outermost canvas that this one lies in, or itself.
    const Canvas& Root() const;
    /// Between the screen's pixels and the world positions of the nodes below.
    Vec2 FromScreen(Vec2 pixel) const;
    Vec2 ToScreen(Vec2 position) const;

    /// The nodes under a screen pixel, on this canvas and those inside it, topmost first.
    std::vector<Ref<Node>> HitTest(Vec2 pixel) const;

    /// Follows the view's size. The event system calls it in every frame.
    void Fit();

    void OnLoad() override;
    void OnEnable() override;
    void Draw(Batcher& batcher) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;

    CanvasScaling Scaling = CanvasScaling::Height;
    /// In Camera mode, the one camera that draws it. Absent: each that sees the node's layer.
    Ref<Camera> ViewCamera;
    /// Switches the hit test.
    bool TakesPointer = true;

private:
    friend class EventSystem;

    /// The hits of `canvases`, each without those inside it, topmost first.
    static std::vector<Ref<Node>> HitTest(std::vector<Ref<Canvas>> canvases, Vec2 pixel);
    void FillView();
    Rect ViewPixels() const;
    Ref<Camera> WorldCamera() const;
    Affine DrawnPlacement(const Batcher& batcher) const;

    CanvasMode mode = CanvasMode::Overlay;
    Vec2 referenceResolution{1280, 720};
    Ref<Rectangle> rectangle;
    uint64_t laidOutTree = 0;
};

}  // namespace engine
