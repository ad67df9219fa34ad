/*
 * Holds an on or off state that clicks and submits flip through OnSubmit, and shows it by
 * activating the mark.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/type_info.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(TypeInfo<Toggle>& type) {
    type.Base<Selectable>();
    type.Property("IsOn", &Toggle::IsOn, &Toggle::SetOn);
    type.Field("Mark", &Toggle::Mark);
    type.Field("OnChanged", &Toggle::OnChanged);
}

void Toggle::SetOn(bool on) {
    // Before OnLoad the state is only stored, and OnLoad shows the mark without raising events.
    if (std::exchange(isOn, on) != on && isLoaded) {
        ShowMark();
        Changed.Raise(on);
        OnChanged.Invoke();
    }
}

void Toggle::OnLoad() {
    Selectable::OnLoad();
    EnsureHitArea();
    ShowMark();
    isLoaded = true;
}

void Toggle::OnSubmit() {
    // Only user input is held back here; SetOn works on a disabled toggle too.
    if (IsInteractable()) {
        SetOn(!isOn);
    }
}

void Toggle::ShowMark() {
    if (Mark) {
        Mark->SetActive(isOn);
    }
}

}  // namespace engine
