#pragma once

#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"

namespace engine {

class Selectable;

enum class NavigationMode {
    Automatic,  ///< to the nearest control that way, within the nearest CanvasGroup or canvas
    Explicit,   ///< to the neighbours given
    None,       ///< never selected by a press or by a neighbour's automatic navigation
};

inline std::string_view EnumNames(NavigationMode) {
    return "Automatic Explicit None";
}

struct Neighbours {
    static void Describe(TypeInfo<Neighbours>& type);

    Ref<Selectable> Up;
    Ref<Selectable> Down;
    Ref<Selectable> Left;
    Ref<Selectable> Right;
};

enum class TransitionMode { None, Tint };

inline std::string_view EnumNames(TransitionMode) {
    return "None Tint";
}

/// What a control's target graphic is multiplied by in each state.
struct StateTints {
    static void Describe(TypeInfo<StateTints>& type);

    Color Normal;
    Color Hovered{0.93f, 0.93f, 0.93f, 1};
    Color Pressed{0.8f, 0.8f, 0.8f, 1};
    Color Selected{0.93f, 0.93f, 0.93f, 1};
    Color Disabled{1, 1, 1, 0.45f};
};

/// Base of the controls: can hold the selection, passes it on, and shows its state. A subclass
/// that overrides OnLoad, OnLateFrame or OnDisable calls its base's.
class Selectable : public Component,
                   public PressHandler,
                   public HoverHandler,
                   public SelectionHandler {
public:
    static void Describe(TypeInfo<Selectable>& type);

    void Select();
    bool IsSelected() const;
    /// Running, Interactable, and in no group that is not.
    bool IsInteractable() const;

    /// Also makes the navigation explicit.
    void SetNeighbours(Neighbours value);
    const Neighbours& GetNeighbours() const { return neighbours; }

    void OnLoad() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnPointerEnter(const PointerEvent&) override { isHovered = true; }
    void OnPointerExit(const PointerEvent&) override { isHovered = false; }
    void OnSelect() override { looksSelected = true; }
    void OnDeselect() override { looksSelected = false; }
    void OnMove(Direction direction) override;

    bool Interactable = true;
    NavigationMode Navigation = NavigationMode::Automatic;
    TransitionMode Transition = TransitionMode::Tint;
    /// What is tinted; by default the graphic on this node.
    Ref<Graphic> Target;
    StateTints Tints;

protected:
    /// Sees to it that a pointer anywhere in the node's rectangle hits the control.
    void EnsureHitArea();

private:
    Ref<Selectable> NeighbourTowards(Direction direction) const;
    Ref<Selectable> NearestTowards(Vec2 way) const;
    Color StateTint() const;

    Neighbours neighbours;
    bool isHovered = false;
    bool isPressed = false;
    bool looksSelected = false;
    bool hasShownState = false;
};

}  // namespace engine
