#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A control that acts on a click, or on submit while it is selected.
class Button : public Selectable, public ClickHandler {
public:
    static void Describe(TypeInfo<Button>& type);

    /// Raises OnClick, if the button is interactable.
    void Press();

    void OnLoad() override;
    void OnPointerClick(const PointerEvent&) override { Press(); }
    void OnSubmit() override { Press(); }

    SceneEvent OnClick;
};

}  // namespace engine
