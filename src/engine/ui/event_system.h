#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/services.h"
#include "engine/ui/handlers.h"

namespace engine {

class Canvas;
class PointerTracker;

/// The service that turns input into the events of handlers.h, and holds the selection: the one
/// node that keys and gamepads act on.
class EventSystem final : public Service {
public:
    EventSystem();
    ~EventSystem() override;

    Ref<Node> Selected() const { return selected; }
    /// An absent node, or control, selects nothing.
    void Select(Ref<Node> node);
    void SelectControl(Ref<Component> control);
    void ClearSelection() { Select(nullptr); }

    /// The nodes under a screen pixel on all canvases, topmost first.
    std::vector<Ref<Node>> HitTest(Vec2 pixel) const;

    void OnPhase(Phase phase) override;

private:
    friend class Canvas;

    void Register(Canvas& canvas);
    void FitCanvases();
    void HandlePointers();
    PointerTracker& TrackerOf(int pointerId);
    void HandleKeys();
    std::optional<Direction> NextMove();

    std::vector<Ref<Canvas>> canvases;
    mutable std::vector<Ref<Canvas>> inSceneOrder;
    mutable uint64_t versionOfOrder = 0;
    std::vector<std::unique_ptr<PointerTracker>> pointers;
    Ref<Node> selected;
    std::optional<Direction> heldDirection;
    double nextRepeat = 0;
};

}  // namespace engine
