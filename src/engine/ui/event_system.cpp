#include "engine/ui/event_system.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_tracker.h"

namespace engine {
namespace {

// A direction that is held repeats, in real seconds.
constexpr double FirstRepeat = 0.45;
constexpr double LaterRepeats = 0.12;
/// How far a stick is tilted before it moves the selection.
constexpr float MoveThreshold = 0.5f;

std::optional<Direction> DirectionOf(Vec2 tilt) {
    if (glm::length(tilt) < MoveThreshold) {
        return std::nullopt;
    }
    if (std::abs(tilt.x) > std::abs(tilt.y)) {
        return tilt.x > 0 ? Direction::Right : Direction::Left;
    }
    return tilt.y > 0 ? Direction::Up : Direction::Down;
}

/// Gives the node's handlers the first look at this frame's keys.
bool TakesKeys(const Node& node) {
    bool taken = false;
    for (const Ref<SelectionHandler>& handler : node.GetComponents<SelectionHandler>()) {
        if (const auto component = handler.As<Component>(); component && component->IsRunning()) {
            Guarded(component.Get(), [&] { taken |= handler->OnKeys(); });
        }
    }
    return taken;
}

}  // namespace

EventSystem::EventSystem() {
    The<Input>();  // so that it is listening before the first event
}

EventSystem::~EventSystem() = default;

void EventSystem::Select(Ref<Node> node) {
    if (node == selected) {
        return;
    }
    Deliver(std::exchange(selected, nullptr), &SelectionHandler::OnDeselect);
    // A handler may have selected something else by now, which must hear that it lost.
    Deliver(std::exchange(selected, node), &SelectionHandler::OnDeselect);
    Deliver(node, &SelectionHandler::OnSelect);
}

void EventSystem::SelectControl(Ref<Component> control) {
    Select(control ? &control->GetNode() : nullptr);
}

std::vector<Ref<Node>> EventSystem::HitTest(Vec2 pixel) const {
    Scenes& scenes = The<Scenes>();
    if (std::exchange(versionOfOrder, scenes.TreeVersion()) != scenes.TreeVersion()) {
        inSceneOrder = scenes.FindComponents<Canvas>(Search::All);
    }
    return Canvas::HitTest(inSceneOrder, pixel);
}

void EventSystem::OnPhase(Phase phase) {
    if (phase == Phase::UiEvents) {
        FitCanvases();
        HandlePointers();
        HandleKeys();
    }
}

void EventSystem::Register(Canvas& canvas) {
    std::erase(canvases, Ref(canvas));
    canvases.emplace_back(canvas);
}

void EventSystem::FitCanvases() {
    std::erase_if(canvases,
                  [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->Fit();
    }
}

void EventSystem::HandlePointers() {
    // What lies under a pointer also changes when panels open, move and close.
    for (const auto& tracker : pointers) {
        tracker->MoveTo(tracker->Position());
    }
    for (const PointerInput& input : The<Input>().Pointer().Events()) {
        PointerTracker& tracker = TrackerOf(input.pointer);
        tracker.MoveTo(input.position);
        if (input.kind == PointerInput::Kind::Down) {
            tracker.Press();
        } else if (input.kind == PointerInput::Kind::Up) {
            tracker.Release();
            if (input.pointer != PointerInput::Mouse) {
                tracker.Leave();
                std::erase_if(pointers,
                              [&](const auto& one) { return one->Id() == input.pointer; });
            }
        }
    }
}

PointerTracker& EventSystem::TrackerOf(int pointerId) {
    const auto found = std::ranges::find(pointers, pointerId, &PointerTracker::Id);
    return found != pointers.end()
               ? **found
               : *pointers.emplace_back(std::make_unique<PointerTracker>(pointerId));
}

void EventSystem::HandleKeys() {
    // Followed even with nothing selected, so that a key held from before a menu is no new press.
    const std::optional<Direction> move = NextMove();
    if (!selected || TakesKeys(*selected)) {
        return;
    }
    const Input& input = The<Input>();
    if (input.WentDown("Submit")) {
        Deliver(selected, &SelectionHandler::OnSubmit);
    } else if (input.WentDown("Cancel")) {
        Deliver(selected, &SelectionHandler::OnCancel);
    } else if (move) {
        Deliver(selected, &SelectionHandler::OnMove, *move);
    }
}

std::optional<Direction> EventSystem::NextMove() {
    const Input& input = The<Input>();
    const auto direction = DirectionOf({input.Axis("Horizontal"), input.Axis("Vertical")});
    const double now = The<Time>().RealNow();
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    if (!isNew && now < nextRepeat) {
        return std::nullopt;
    }
    nextRepeat = now + (isNew ? FirstRepeat : LaterRepeats);
    return direction;
}

}  // namespace engine
