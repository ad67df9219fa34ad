/*
 * Maps between world, viewport and target pixels for an orthographic camera. The conversions all
 * start from the viewport's whole-pixel rectangle, so they follow the target texture's size, or
 * the screen's when there is none. Drawing uses the node's drawn matrix, while point queries use
 * its current placement.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("OrthographicSize", &Camera::OrthographicSize);
    type.Field("Depth", &Camera::Depth);
    type.Field("Clears", &Camera::Clears);
    type.Field("Background", &Camera::Background);
    type.Field("Layers", &Camera::Layers);
    type.Field("Viewport", &Camera::Viewport);
    type.Setter("TargetSize", &Camera::MakeTarget);
}

Ref<Camera> Camera::Main() {
    const Ref<Node> node = The<Scenes>().FindByTag("MainCamera");
    return node ? node->GetComponent<Camera>() : nullptr;
}

Rect Camera::PixelRect() const {
    const Vec2 target = TargetTexture ? IVec2(TargetTexture->Width(), TargetTexture->Height())
                                      : The<Screen>().Size();
    // Keeps at least one pixel, so that the aspect has a height to divide by: a viewport from 1 to
    // 1 on a width of 100 becomes 99 to 100.
    const Vec2 min = glm::clamp(glm::round(Viewport.min * target), Vec2(0), target - 1.0f);
    return {min, glm::clamp(glm::round(Viewport.max * target), min + 1.0f, target)};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().Size();
    return size.x / size.y;
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    const Rect pixels = PixelRect();
    return ViewportToWorld((pixel - pixels.min) / pixels.Size());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewportPixels(GetNode().Matrix()).Point(point) + PixelRect().min;
}

Vec2 Camera::ViewportToWorld(Vec2 fraction) const {
    return GetNode().Position() + Rotated((fraction - 0.5f) * ViewSize(), GetNode().Rotation());
}

View Camera::DrawnView() const {
    return {WorldToViewportPixels(GetNode().DrawnMatrix()), PixelRect().Size()};
}

void Camera::MakeTarget(IVec2 size) {
    TargetTexture = std::make_shared<Texture>(size.x, size.y);
}

Affine Camera::WorldToViewportPixels(const Affine& placement) const {
    // The node's scale does not zoom the view.
    const Vec2 right = Normalized(placement.x);
    // The second axis is the first turned a quarter, so a mirrored node does not flip the view.
    const Affine unscaled{right, {-right.y, right.x}, placement.origin};
    const Vec2 size = PixelRect().Size();
    // With 1280 x 720 pixels and a size of 5, a unit covers 720 / 10 = 72 pixels and the node
    // lands at (640, 360).
    return Affine::From(size / 2.0f, 0, Vec2(size.y / (2 * OrthographicSize))) * unscaled.Inverse();
}

}  // namespace engine
