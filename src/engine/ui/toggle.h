#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

/// A control that a click or submit switches on and off.
class Toggle : public Selectable, public ClickHandler {
public:
    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// A change raises both events.
    void SetOn(bool on);

    void OnLoad() override;
    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    /// Active only while the toggle is on.
    Ref<Node> Mark;
    Event<bool> Changed;
    SceneEvent OnChanged;

private:
    void ShowMark();

    bool isOn = false;
    bool isLoaded = false;
};

}  // namespace engine
