/*
 * Runs a panel's life between the panel manager and the event system. PanelInit selects the
 * default control, activates the panel and hands over to the subclass in OnInit; PanelExit
 * deactivates it and calls OnExit. In between, OnFrame notes which control inside was selected
 * last, and OnPointerDown returns to it. Closing goes through panelManager, which must be set by
 * then.
 */
#include "shell/ui/base_panel.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "shell/ui/panel_manager.h"
#include "world/player/input_detector.h"

namespace shell {

REGISTER_COMPONENT(BasePanel);

void BasePanel::Describe(TypeInfo<BasePanel>& type) {
    type.Base<Selectable>();
    type.Field("DefaultSelectable", &BasePanel::DefaultSelectable);
    type.Field("CancelSelectable", &BasePanel::CancelSelectable);
    type.Field("CancelDestroy", &BasePanel::CancelDestroy);
    type.Property("Active", &BasePanel::Active, &BasePanel::SetActive);
    type.Setter("RaycastTarget", &BasePanel::SetRaycastTarget);
    type.Query("layer", &BasePanel::layer);
    type.Operation("DestroyPanel", &BasePanel::DestroyPanel);
    type.Operation("BackPressed", &BasePanel::BackPressed);
    type.Operation("Back", &BasePanel::Back);
}

void BasePanel::PanelInit() {
    // Selected before SetActive, which leaves an existing selection alone and otherwise looks for
    // one itself.
    The<EventSystem>().SelectControl(DefaultSelectable);
    SetActive(true);
    Transition = TransitionMode::None;
    SetNavigation(this, DefaultSelectable, DefaultSelectable, DefaultSelectable, DefaultSelectable);
    // Comes last, so that a subclass finds the panel active and can replace the navigation and
    // transition set above.
    OnInit();
}

void BasePanel::PanelExit() {
    // The closing panel can stay in view for a while and must not catch the pointer in that time.
    SetRaycastTarget(false);
    active = false;
    OnExit();
}

/// A panel that comes to the front with nothing selected selects its default: whoever plays by keys
/// always has a control to act on. A selection elsewhere, as in a window over the panel, stays.
void BasePanel::SetActive(bool value) {
    active = value;
    if (!active) {
        return;
    }
    EventSystem& events = The<EventSystem>();
    if (events.Selected()) {
        return;
    }
    if (DefaultSelectable && DefaultSelectable->IsInteractable()) {
        DefaultSelectable->Select();
    } else {
        // With no usable default the panel itself is selected, so that the direction keys still
        // have a starting point.
        events.Select(GetNode());
    }
}

void BasePanel::SetRaycastTarget(bool blocksPointer) {
    const Ref<CanvasGroup> group = GetNode().GetComponent<CanvasGroup>();
    (group ? *group : GetNode().AddComponent<CanvasGroup>()).BlocksPointer = blocksPointer;
}

void BasePanel::DestroyPanel(float time) {
    panelManager->DestroyPanel(this, time);
}

void BasePanel::BackPressed() {
    // Back does nothing in this class, so a panel that closes on this call needs both
    // CancelDestroy and its own Back.
    if (active && CancelDestroy) {
        Back();
    }
}

void BasePanel::SetNavigation(Ref<Selectable> selectable, Ref<Selectable> up, Ref<Selectable> down,
                              Ref<Selectable> left, Ref<Selectable> right) {
    selectable->SetNeighbours({up, down, left, right});
}

void BasePanel::OnSubmit() {
    The<EventSystem>().SelectControl(DefaultSelectable);
}

void BasePanel::OnFrame() {
    if (!active) {
        return;
    }
    EventSystem& events = The<EventSystem>();
    const Ref<Node> selected = events.Selected();
    // The panel's own node is left out, so that lastSelected names a control inside it. The
    // component may be null if the selected node has no Selectable; OnPointerDown then uses the
    // default.
    if (selected && selected != &GetNode() && selected->IsOrIsBelow(GetNode())) {
        lastSelected = selected->GetComponent<Selectable>();
    }
    if (world::InputDetector::Cancel()) {
        // Cancel only moves the selection here; it does not close the panel.
        events.SelectControl(CancelSelectable);
        base::LogInfo("SetCancelSelectable");
    }
}

/// A press on the panel's background gives the selection back to the control that had it, unless
/// the panel is a button as a whole.
void BasePanel::OnPointerDown(const PointerEvent& pointer) {
    if (DefaultSelectable == this) {
        Selectable::OnPointerDown(pointer);
        return;
    }
    EventSystem& events = The<EventSystem>();
    if (!events.Selected() && active) {
        // The control remembered may be gone or disabled by now, in which case the default takes
        // its place.
        const bool canReturn = lastSelected && lastSelected->IsInteractable();
        events.SelectControl(canReturn ? lastSelected : DefaultSelectable);
    }
}

void BasePanel::AnimateActive(bool value) {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>()) {
        // On real time the animation plays on even while the game's time stands still.
        animator->RealTime = true;
        animator->SetBool("Active", value);
    }
}

}  // namespace shell
