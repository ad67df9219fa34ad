/*
 * Fits, draws and hit-tests the tree of nodes under a canvas. The outermost canvas, found by Root,
 * decides the mode, the scale and the camera for those nested in it. Fit sizes that canvas to its
 * view and lays out the tree when it has changed; it runs on load, on enabling, from two setters
 * and before drawing. DrawTree and CollectHits walk the nodes in the same order, parents before
 * children, and leave out a child with a Canvas, which is drawn and hit on its own.
 */
#include "engine/ui/canvas.h"

#include <ranges>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// A component that is not running counts as absent, so a disabled group or clip has no effect.
template <typename T>
Ref<T> Running(const Node& node) {
    const Ref<T> component = node.GetComponent<T>();
    return component && component->IsRunning() ? component : nullptr;
}

/// Whether a child is drawn and hit as part of its parent's canvas.
bool SharesCanvas(const Node& child) {
    return child.IsActive() && !child.GetComponent<Canvas>();
}

/// What the groups above a node make of it.
struct Inherited {
    float alpha = 1;
    bool blocksPointer = true;
};

Inherited InheritedBy(const Node& node) {
    Inherited inherited;
    // Starts at the parent, since DrawTree and CollectHits apply the node's own group themselves.
    // Alphas multiply, so two groups at 0.5 give 0.25, and one group that lets the pointer through
    // is enough to clear blocksPointer.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (const auto group = Running<CanvasGroup>(*above)) {
            inherited.alpha *= Clamp01(group->Alpha());
            inherited.blocksPointer &= group->BlocksPointer;
        }
    }
    return inherited;
}

void DrawTree(Batcher& batcher, Node& node, const Affine& toWorld, float alpha) {
    if (const auto group = Running<CanvasGroup>(node)) {
        alpha *= Clamp01(group->Alpha());
    }
    // Nothing below could show either: alpha is only multiplied further down, and a flattened
    // matrix flattens the children too. Returning before PushClip keeps pushes and pops in pairs.
    if (alpha <= 0 || toWorld.Determinant() == 0) {
        return;
    }
    const bool clips = static_cast<bool>(Running<Clip>(node));
    // Pushed before the node's own graphics, so the clip cuts them as well as the children.
    if (clips) {
        batcher.PushClip(toWorld, Rectangle::Of(node).Area());
    }
    for (const Ref<Graphic>& graphic : node.GetComponents<Graphic>()) {
        if (graphic->IsRunning() && graphic->Alpha() > 0) {
            graphic->Draw(batcher, toWorld, graphic->Tint.WithAlpha(graphic->Tint.a * alpha));
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); SharesCanvas(child)) {
            // Built up from local placements, because toWorld may differ from the node's own
            // matrix, as it does for a canvas that fills a view.
            const Affine local =
                Affine::From(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
            DrawTree(batcher, child, toWorld * local, alpha);
        }
    }
    if (clips) {
        batcher.PopClip();
    }
}

bool Covers(Node& node, Vec2 point) {
    return Rectangle::Of(node).Area().Contains(node.ToLocal(point));
}

bool IsHittable(const Node& node) {
    return std::ranges::any_of(node.GetComponents<Graphic>(), [](const Ref<Graphic>& graphic) {
        return graphic->IsRunning() && graphic->Hittable;
    });
}

/// Adds the nodes that cover `point`, in the order in which they are drawn.
void CollectHits(Node& node, Vec2 point, std::vector<Ref<Node>>& hits) {
    const auto group = Running<CanvasGroup>(node);
    // Each of these rules out the whole subtree. A matrix with determinant 0 has no inverse to
    // bring the point into the node. Alpha plays no part here.
    if ((group && !group->BlocksPointer) || node.Matrix().Determinant() == 0 ||
        (Running<Clip>(node) && !Covers(node, point))) {
        return;
    }
    if (IsHittable(node) && Covers(node, point)) {
        hits.emplace_back(node);
    }
    // Children are searched even if the node itself was missed, since without a clip they may
    // reach beyond it.
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (SharesCanvas(node.Child(i))) {
            CollectHits(node.Child(i), point, hits);
        }
    }
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(TypeInfo<Canvas>& type) {
    type.Base<Drawable>();
    type.Property("Mode", &Canvas::Mode, &Canvas::SetMode);
    type.Property("ReferenceResolution", &Canvas::ReferenceResolution,
                  &Canvas::SetReferenceResolution);
    type.Field("Scaling", &Canvas::Scaling);
    type.Field("Camera", &Canvas::ViewCamera);
    type.Field("TakesPointer", &Canvas::TakesPointer);
}

void Canvas::SetMode(CanvasMode value) {
    mode = value;
    Fit();
}

void Canvas::SetReferenceResolution(Vec2 size) {
    // ScaleFactor divides by this size, so neither side may drop below 1.
    referenceResolution = glm::max(size, Vec2(1));
    Fit();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    // A view of 1280 × 960 with a reference of 640 × 240 gives factors 2 and 4. Fit takes 2, so
    // that the whole reference area has room; otherwise the height decides and gives 4.
    const Vec2 factors = root.ViewPixels().Size() / root.referenceResolution;
    return root.Scaling == CanvasScaling::Fit ? std::min(factors.x, factors.y) : factors.y;
}

Vec2 Canvas::Size() const {
    return Rectangle::Of(GetNode()).Size();
}

const Canvas& Canvas::Root() const {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->Root() : *this;
}

Vec2 Canvas::FromScreen(Vec2 pixel) const {
    // Without a camera the canvas is laid out in pixels, so the position needs no conversion.
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->ScreenToWorld(pixel) : pixel;
}

Vec2 Canvas::ToScreen(Vec2 position) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreen(position) : position;
}

std::vector<Ref<Node>> Canvas::HitTest(Vec2 pixel) const {
    return HitTest(GetNode().GetComponentsInChildren<Canvas>(), pixel);
}

std::vector<Ref<Node>> Canvas::HitTest(std::vector<Ref<Canvas>> canvases, Vec2 pixel) {
    // A nested canvas needs its root's consent as well as its own. Only groups above the canvas
    // are asked here; CollectHits asks the one on its node.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        return !canvas || !canvas->IsRunning() || !canvas->TakesPointer ||
               !canvas->Root().TakesPointer || !InheritedBy(canvas->GetNode()).blocksPointer;
    });
    // Sorted from back to front, with overlays last. Being stable, the sort leaves equal canvases
    // in the order given. Reversing the hits afterwards puts the topmost node first.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->IsOverlay(), canvas->SortingOrder);
    });
    std::vector<Ref<Node>> hits;
    for (const Ref<Canvas>& canvas : canvases) {
        CollectHits(canvas->GetNode(), canvas->FromScreen(pixel), hits);
    }
    std::ranges::reverse(hits);
    return hits;
}

void Canvas::Fit() {
    // Before OnLoad there is no rectangle, so setters called earlier only store their value and
    // OnLoad fits later. Nested canvases are left to the layout of the root.
    if (!rectangle || &Root() != this) {
        return;
    }
    if (mode != CanvasMode::World) {
        FillView();
    }
    // A node that was given another parent has not heard of it. Changes elsewhere in the tree
    // touch nothing here.
    if (const uint64_t tree = The<Scenes>().TreeVersionAt(GetNode());
        std::exchange(laidOutTree, tree) != tree) {
        // Runs once per change, as the exchange has already stored the new version.
        rectangle->LayOut();
    }
}

void Canvas::OnLoad() {
    rectangle = Rectangle::Of(GetNode());
    // Gives an unsized root canvas a size to start from. In World mode it keeps this size, while
    // in the other modes Fit replaces it with one made from the view.
    if (&Root() == this && rectangle->Size() == Vec2(0)) {
        rectangle->SetSize(referenceResolution);
    }
    Fit();
}

void Canvas::OnEnable() {
    The<EventSystem>().Register(*this);
    Fit();
}

void Canvas::Draw(Batcher& batcher) {
    // Must come first, as DrawnPlacement uses the rectangle's size and pivot.
    Fit();
    DrawTree(batcher, GetNode(), DrawnPlacement(batcher), InheritedBy(GetNode()).alpha);
}

bool Canvas::IsOverlay() const {
    return Root().mode == CanvasMode::Overlay;
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Canvas& root = Root();
    return root.mode == CanvasMode::Camera && root.ViewCamera ? root.ViewCamera == &camera
                                                              : Drawable::IsSeenBy(camera);
}

void Canvas::FillView() {
    const Rect view = ViewPixels();
    const float factor = ScaleFactor();
    Node& node = GetNode();
    const Vec2 inherited = node.Parent() ? node.Parent()->Scale() : Vec2(1);
    // Both are divisors below. An empty view gives factor 0, and the canvas then keeps its former
    // size.
    if (factor <= 0 || inherited.x == 0 || inherited.y == 0) {
        return;
    }
    // A view of 1920 × 1080 at factor 1.5 gives a size of 1280 × 720, which the scale brings back
    // to 1920 × 1080. Under a parent scaled by 2 the local scale is 0.75, so the result is still
    // 1.5.
    rectangle->SetSize(view.Size() / factor);
    node.SetLocalScale(factor / inherited);
    node.SetRotation(0);
    node.SetPosition(view.min + view.Size() * rectangle->Pivot());
}

Rect Canvas::ViewPixels() const {
    // Between black bands a camera's view has another shape than the screen.
    if (mode == CanvasMode::Camera) {
        // With neither a camera of its own nor a main one, the canvas falls back to the whole
        // screen.
        if (const Ref<Camera> camera = ViewCamera ? ViewCamera : Camera::Main()) {
            return camera->PixelRect();
        }
    }
    return {{0, 0}, Vec2(The<Screen>().Size())};
}

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& root = Root();
    if (root.mode != CanvasMode::World) {
        return nullptr;
    }
    return root.ViewCamera ? root.ViewCamera : Camera::Main();
}

Affine Canvas::DrawnPlacement(const Batcher& batcher) const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World) {
        return GetNode().DrawnMatrix();
    }
    if (&root != this) {
        // Read from right to left: from this canvas to the world, back into the root's own space,
        // and from there to where the root is drawn. The nested canvas thus keeps its place
        // relative to the root.
        return root.DrawnPlacement(batcher) * root.GetNode().Matrix().Inverse() *
               GetNode().Matrix();
    }
    // From the view itself, so that the canvas cannot lag behind a camera that moves.
    const View& view = batcher.CurrentView();
    // Places the canvas in the view's pixels, then takes pixels to the world. With size 1280 ×
    // 720, a view of 1920 × 1080 and a central pivot, the origin lands on (960, 540) at scale 1.5,
    // so the corner (-640, -360) falls on pixel (0, 0).
    return view.worldToPixels.Inverse() *
           Affine::From(view.pixelSize * rectangle->Pivot(), 0, view.pixelSize / rectangle->Size());
}

}  // namespace engine
