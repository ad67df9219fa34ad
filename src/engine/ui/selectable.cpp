/*
 * Keeps the state that controls share and shows it as a tint on a graphic. Pointer and selection
 * events only set flags; OnLateFrame later picks one tint from them and fades towards it. The
 * selection itself belongs to the EventSystem, and a move hands it to a neighbour that was either
 * given or found by position on the screen.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// How much of the way to a new tint is covered in a real second.
constexpr float TintSpeed = 20;

/// The window that automatic navigation stays within.
Ref<Node> ScopeOf(const Node& control) {
    Ref<Node> scope = control.Parent();
    // The search starts at the parent, so a group on the control itself does not count. Without a
    // group or canvas it ends at the topmost node; a control without a parent gets null.
    while (scope && scope->Parent() && !scope->GetComponent<CanvasGroup>() &&
           !scope->GetComponent<Canvas>()) {
        scope = scope->Parent();
    }
    return scope;
}

}  // namespace

REGISTER_COMPONENT(Selectable);

void Neighbours::Describe(TypeInfo<Neighbours>& type) {
    type.Field("Up", &Neighbours::Up);
    type.Field("Down", &Neighbours::Down);
    type.Field("Left", &Neighbours::Left);
    type.Field("Right", &Neighbours::Right);
}

void StateTints::Describe(TypeInfo<StateTints>& type) {
    type.Field("Normal", &StateTints::Normal);
    type.Field("Hovered", &StateTints::Hovered);
    type.Field("Pressed", &StateTints::Pressed);
    type.Field("Selected", &StateTints::Selected);
    type.Field("Disabled", &StateTints::Disabled);
}

void Selectable::Describe(TypeInfo<Selectable>& type) {
    type.Field("Interactable", &Selectable::Interactable);
    type.Field("Navigation", &Selectable::Navigation);
    type.Setter("Neighbours", &Selectable::SetNeighbours);
    type.Field("Transition", &Selectable::Transition);
    type.Field("Target", &Selectable::Target);
    type.Field("Tints", &Selectable::Tints);
    type.Query("IsSelected", &Selectable::IsSelected);
    type.Operation("Select", &Selectable::Select);
}

void Selectable::Select() {
    The<EventSystem>().Select(GetNode());
}

bool Selectable::IsSelected() const {
    return The<EventSystem>().Selected() == &GetNode();
}

bool Selectable::IsInteractable() const {
    // Starts at the control's own node and goes up to the root, so one running group that is not
    // interactable blocks everything below it, however deep. A group that is not running has no
    // say.
    for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (group && group->IsRunning() && !group->Interactable) {
            return false;
        }
    }
    return Interactable && IsRunning();
}

void Selectable::SetNeighbours(Neighbours value) {
    neighbours = value;
    Navigation = NavigationMode::Explicit;
}

void Selectable::OnLoad() {
    Rectangle::Of(GetNode());
    // Subclasses call EnsureHitArea after this, so a clear image added there does not become the
    // target.
    if (!Target) {
        Target = GetNode().GetComponent<Graphic>();
    }
}

void Selectable::OnLateFrame() {
    if (Transition == TransitionMode::Tint && Target) {
        const bool fades = std::exchange(hasShownState, true);
        // The first frame after loading or disabling jumps straight to its tint. Later frames
        // cover a share of what remains: 0.32 of it after 0.016 s, all of it from 0.05 s on.
        const float step = fades ? Clamp01(TintSpeed * The<Time>().RealDelta()) : 1;
        Target->Tint = Lerp(Target->Tint, StateTint(), step);
    }
}

void Selectable::OnDisable() {
    // A release or exit may not arrive while disabled, so the pointer flags are dropped here. The
    // selection flag is left to OnDeselect.
    isHovered = isPressed = hasShownState = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Set even when the control is not interactable; StateTint tests for that first.
    isPressed = true;
    if (IsInteractable() && Navigation != NavigationMode::None) {
        Select();
    }
}

void Selectable::OnMove(Direction direction) {
    const Ref<Selectable> next = NeighbourTowards(direction);
    if (next && next->IsRunning()) {
        next->Select();
    }
}

void Selectable::EnsureHitArea() {
    // A Text lets pointers through by default, so it has to be switched. A node without a graphic
    // gets an invisible image to hit.
    if (const Ref<Text> text = GetNode().GetComponent<Text>()) {
        text->Hittable = true;
    } else if (!GetNode().GetComponent<Graphic>()) {
        GetNode().AddComponent<Image>().SetColor(Color::Clear());
    }
}

Ref<Selectable> Selectable::NeighbourTowards(Direction direction) const {
    const int index = static_cast<int>(direction);
    if (Navigation == NavigationMode::Explicit) {
        // This array and the one below are indexed by Direction, so both must keep its order: up,
        // down, left, right.
        return std::array{neighbours.Up, neighbours.Down, neighbours.Left, neighbours.Right}[index];
    }
    const Vec2 ways[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return Navigation == NavigationMode::Automatic ? NearestTowards(ways[index]) : nullptr;
}

Ref<Selectable> Selectable::NearestTowards(Vec2 way) const {
    const Ref<Node> scope = ScopeOf(GetNode());
    if (!scope) {
        return nullptr;
    }
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : scope->GetComponentsInChildren<Selectable>()) {
        // Besides controls that cannot be used, this leaves out the control itself and those that
        // contain it.
        if (other->Navigation == NavigationMode::None || !other->IsInteractable() ||
            GetNode().IsOrIsBelow(other->GetNode())) {
            continue;
        }
        // Higher for what is near, and for what lies straight ahead.
        const Vec2 offset = CentreOnScreen(other->GetNode()) - CentreOnScreen(GetNode());
        const float ahead = glm::dot(Normalized(offset), way);
        // The score is the cosine of the angle to the way, divided by the distance. Going right,
        // an offset of (100, 0) scores 0.01, (60, 80) scores 0.006 and (30, 40) scores 0.012, so
        // the last wins. What lies almost sideways or behind is dropped, and on a tie the first
        // found stays.
        if (ahead > 0.1f && ahead / glm::length(offset) > bestScore) {
            bestScore = ahead / glm::length(offset);
            best = other;
        }
    }
    return best;
}

Color Selectable::StateTint() const {
    // The order of the tests is the priority: disabled, pressed, selected, hovered, normal.
    if (!IsInteractable()) {
        return Tints.Disabled;
    }
    if (isPressed) {
        return Tints.Pressed;
    }
    if (looksSelected && IsSelected()) {
        return Tints.Selected;
    }
    return isHovered ? Tints.Hovered : Tints.Normal;
}

}  // namespace engine
