#include "shell/ui/base_panel.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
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
    The<EventSystem>().SelectControl(DefaultSelectable);
    SetActive(true);
    Transition = TransitionMode::None;
    SetNavigation(this, DefaultSelectable, DefaultSelectable, DefaultSelectable, DefaultSelectable);
    OnInit();
}

void BasePanel::PanelExit() {
    SetRaycastTarget(false);
    active = false;
    OnExit();
}

void BasePanel::SetActive(bool value) {
    active = value;
    if (!active) {
        return;
    }
    lastMousePosition = The<Input>().Pointer().Position();
    if (!world::InputDetector::IsJoystickDetected()) {
        The<EventSystem>().Select(GetNode());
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
    if (world::InputDetector::Cancel()) {
        events.SelectControl(CancelSelectable);
        base::LogInfo("SetCancelSelectable");
    }
    const Vec2 pointer = The<Input>().Pointer().Position();
    if (pointer != std::exchange(lastMousePosition, pointer)) {
        const std::vector<Ref<Node>> hits = events.HitTest(pointer);
        if (!hits.empty() && hits.front() == &GetNode()) {
            events.Select(GetNode());
        }
    }
}

void BasePanel::AnimateActive(bool value) {
    if (const Ref<Animator> animator = GetNode().GetComponent<Animator>()) {
        animator->RealTime = true;
        animator->SetBool("Active", value);
    }
}

}  // namespace shell
